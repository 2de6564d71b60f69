// Drawing the pictures anew gives the committed files byte for byte, so the files in the
// tree are what the drawing code makes of them.

#include "BmpFile.h"
#include "CommittedPictures.h"
#include "FormulaTable.h"
#include "IntegralSignPicture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace pictures::testing {
namespace {

using testfiles::readAll;

TEST(Regeneration, DrawingAnewGivesTheCommittedFiles)
{
    const QImage start = drawFormulaTable();
    EXPECT_TRUE(encodeBmp24(start) == readAll(sourcePath(formulaStart)));
    EXPECT_TRUE(encodeBmp24(formulaTableForCalculator(start))
                == readAll(sourcePath(formulaCalculator)));
    EXPECT_TRUE(encodeBmp24(drawIntegralSignPicture()) == readAll(sourcePath(integralSign)));
}

}  // namespace
}  // namespace pictures::testing
