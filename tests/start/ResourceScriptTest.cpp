// The Windows resource script, compiled by windres into a .res file and read back: the icon group 1
// with its images 30001 to 30003, the same images as qor.ico, and the version block.

#include "TestFiles.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testfiles::le16;
using testfiles::le32;
using testfiles::readAll;

// QOR_ICON_DIR is the directory holding qor.rc and qor.ico; it is also passed to windres with -I
// so the script's own file references resolve there.
const QString iconDirectory = QStringLiteral(QOR_ICON_DIR);
// Numeric resource types as they appear in the type field of a .res entry header; `resources` is
// keyed by these together with the resource id.
constexpr quint16 rtIcon = 3;
constexpr quint16 rtVersion = 16;
constexpr quint16 rtGroupIcon = 14;
constexpr quint16 englishUnitedStates = 0x0409;

// Rounds up to the next multiple of 4, the padding used both between .res entries and inside
// version nodes: 13 gives 16, 16 stays 16.
qsizetype alignedTo4(qsizetype at) { return (at + 3) & ~qsizetype(3); }

// A resource's bytes together with the language id from its entry header, so the tests can check
// language as well as content.
struct Resource {
    quint16 language = 0;
    QByteArray data;
};

// Resources of a .res file by type and id. Every resource of the script has a numeric type and id;
// a named one would be stored under 0xffff.
QMap<QPair<quint16, quint16>, Resource> readResFile(const QByteArray& res)
{
    QMap<QPair<quint16, quint16>, Resource> resources;
    // Reads a type or name field: 0xffff followed by a 16-bit number takes 4 bytes and yields the
    // number; otherwise a zero-terminated UTF-16 name is skipped, terminator included, and 0xffff
    // is returned.
    const auto readId = [&res](qsizetype& at) -> quint16 {
        if (le16(res, at) == 0xffff) {
            at += 4;
            return le16(res, at - 2);
        }
        while (le16(res, at) != 0)
            at += 2;
        at += 2;
        return 0xffff;
    };
    qsizetype entry = 0;
    // 32 bytes is the smallest possible entry header; a trailing remainder shorter than that is
    // ignored.
    while (entry + 32 <= res.size()) {
        const quint32 dataSize = le32(res, entry);
        const quint32 headerSize = le32(res, entry + 4);
        qsizetype at = entry + 8;
        const quint16 type = readId(at);
        const quint16 id = readId(at);
        at = alignedTo4(at);
        // After the aligned name come a 4-byte data version and 2-byte memory flags, so the
        // language id sits 6 bytes in.
        const quint16 language = le16(res, at + 6);
        // Entries without data, such as the empty 32-byte entry that opens a .res file, are left
        // out; a later entry with the same type and id replaces an earlier one.
        if (dataSize > 0)
            resources[{type, id}] = {language, res.mid(entry + headerSize, dataSize)};
        // The next entry starts after this one's header and data, padded to 4 bytes.
        entry = alignedTo4(entry + headerSize + dataSize);
    }
    return resources;
}

// One node of a version block: its key, its value and the nodes inside it.
struct VersionNode {
    QString key;
    QByteArray value;
    QList<VersionNode> children;

    // Returns the first child with that key, or nullptr; the pointer stays valid only while this
    // node and its children list are unchanged.
    const VersionNode* child(const QString& name) const
    {
        for (const VersionNode& node : children)
            if (node.key == name)
                return &node;
        return nullptr;
    }
};

// Decodes the node at `at`: its total length, value length and type word, then the zero-terminated
// UTF-16 key, the value padded to 4, and child nodes until `length` bytes are used, each read
// recursively.
VersionNode readVersionNode(const QByteArray& bytes, qsizetype at)
{
    const quint16 length = le16(bytes, at);
    const quint16 valueLength = le16(bytes, at + 2);
    const bool text = le16(bytes, at + 4) == 1;
    VersionNode node;
    qsizetype cursor = at + 6;
    while (le16(bytes, cursor) != 0) {
        node.key += QChar(le16(bytes, cursor));
        cursor += 2;
    }
    cursor = alignedTo4(cursor + 2);
    // For text nodes the value length counts 16-bit units, so a length of 5 means 10 bytes; for
    // binary nodes it counts bytes.
    const qsizetype valueBytes = text ? 2 * valueLength : valueLength;
    node.value = bytes.mid(cursor, valueBytes);
    cursor = alignedTo4(cursor + valueBytes);
    while (cursor < at + length) {
        node.children.append(readVersionNode(bytes, cursor));
        // Each child's own length word gives where the next one starts, again aligned to 4.
        cursor = alignedTo4(cursor + le16(bytes, cursor));
    }
    return node;
}

// Decodes a text node's UTF-16 value up to its terminator, or to the end of the value if none is
// present.
QString textValue(const VersionNode& node)
{
    QString text;
    for (qsizetype at = 0; at + 1 < node.value.size() && le16(node.value, at) != 0; at += 2)
        text += QChar(le16(node.value, at));
    return text;
}

}  // namespace

class ResourceScriptTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconImagesAreThoseOfTheIcoFile_data();
    void iconImagesAreThoseOfTheIcoFile();
    void groupOneListsTheImagesByTheirIds();
    void versionBlockFixedPart();
    void versionBlockStrings();

private:
    // Filled once in initTestCase and then only read by the test functions.
    QTemporaryDir buildDirectory;
    QMap<QPair<quint16, quint16>, Resource> resources;
    QByteArray ico;
};

void ResourceScriptTest::initTestCase()
{
    const QString windres = QStringLiteral(QOR_WINDRES);
    // QSKIP in initTestCase skips every test of this class, not only this function.
    if (windres.isEmpty())
        QSKIP("no Windows resource compiler (x86_64-w64-mingw32-windres) on this machine");
    QVERIFY(buildDirectory.isValid());
    const QString res = buildDirectory.filePath(QStringLiteral("qor.res"));
    QStringList arguments{QStringLiteral("-I"),
                          iconDirectory,
                          QStringLiteral("-O"),
                          QStringLiteral("res"),
                          QStringLiteral("-o"),
                          res,
                          iconDirectory + QStringLiteral("/qor.rc")};
    // Without the cross compiler, windres's own preprocessor is missing; the host's serves as well.
    const QString preprocessor = QStringLiteral(QOR_RC_PREPROCESSOR);
    if (!preprocessor.isEmpty())
        arguments.prepend(QStringLiteral("--preprocessor=") + preprocessor);
    QProcess compiler;
    // Merging stderr into stdout lets the failure message below carry windres's diagnostics.
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(windres, arguments);
    // -1 waits with no timeout.
    QVERIFY(compiler.waitForFinished(-1));
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
             compiler.readAll().constData());

    resources = readResFile(readAll(res));
    ico = readAll(iconDirectory + QStringLiteral("/qor.ico"));
    // The ICO file must hold at least its 6-byte header and three 16-byte directory entries for
    // the lookups in the tests.
    QVERIFY(ico.size() > 6 + 3 * 16);
}

void ResourceScriptTest::iconImagesAreThoseOfTheIcoFile_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("id");
    QTest::newRow("32 x 32, 2 colours") << 0 << 30001;
    QTest::newRow("32 x 32, 16 colours") << 1 << 30002;
    QTest::newRow("16 x 16, 16 colours") << 2 << 30003;
}

void ResourceScriptTest::iconImagesAreThoseOfTheIcoFile()
{
    QFETCH(int, index);
    QFETCH(int, id);
    const auto image = resources.constFind({rtIcon, quint16(id)});
    QVERIFY(image != resources.cend());
    QCOMPARE(image->language, englishUnitedStates);
    // Entry `index` of the ICO directory starts at 6 + 16 × index; its byte size is at +8 and its
    // file offset at +12, so image 2 uses the fields at 46 and 50.
    const qsizetype entry = 6 + 16 * index;
    QCOMPARE(image->data, ico.mid(le32(ico, entry + 12), le32(ico, entry + 8)));
}

// The group's directory is the ICO file's, with each image's resource id in place of its file
// offset.
void ResourceScriptTest::groupOneListsTheImagesByTheirIds()
{
    const auto group = resources.constFind({rtGroupIcon, quint16(1)});
    QVERIFY(group != resources.cend());
    const QByteArray& directory = group->data;
    // A 6-byte header and three 14-byte entries, 48 bytes in all.
    QCOMPARE(directory.size(), 6 + 3 * 14);
    QCOMPARE(directory.left(6), ico.left(6));
    const quint16 ids[] = {30001, 30002, 30003};
    for (int index = 0; index < 3; ++index) {
        // The first 12 bytes of each entry (sizes, colour count, planes, bit count and byte size)
        // match the ICO entry; hex makes a mismatch readable in the failure output.
        QCOMPARE(directory.mid(6 + 14 * index, 12).toHex(), ico.mid(6 + 16 * index, 12).toHex());
        QCOMPARE(le16(directory, 6 + 14 * index + 12), ids[index]);
    }
    // Counts only the entries with data, since readResFile drops empty ones.
    QCOMPARE(resources.count(), 5);  // three images, the group and the version block
}

void ResourceScriptTest::versionBlockFixedPart()
{
    const auto version = resources.constFind({rtVersion, quint16(1)});
    QVERIFY(version != resources.cend());
    QCOMPARE(version->language, englishUnitedStates);
    const VersionNode root = readVersionNode(version->data, 0);
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));
    const QByteArray& fixed = root.value;
    // The fixed part is thirteen 32-bit fields; only the fields below are checked.
    QCOMPARE(fixed.size(), 52);
    QCOMPARE(le32(fixed, 0), 0xfeef04bdu);   // signature
    QCOMPARE(le32(fixed, 8), 0x00010000u);   // file version 1.0
    QCOMPARE(le32(fixed, 12), 0u);           // .0.0
    QCOMPARE(le32(fixed, 16), 0x00010000u);  // product version 1.0
    QCOMPARE(le32(fixed, 20), 0u);           // .0.0
    QCOMPARE(le32(fixed, 28), 0u);           // no file flags
    QCOMPARE(le32(fixed, 32), 4u);           // VOS__WINDOWS32
    QCOMPARE(le32(fixed, 36), 1u);           // VFT_APP
}

void ResourceScriptTest::versionBlockStrings()
{
    const auto version = resources.constFind({rtVersion, quint16(1)});
    QVERIFY(version != resources.cend());
    const VersionNode root = readVersionNode(version->data, 0);

    const VersionNode* varFileInfo = root.child(QStringLiteral("VarFileInfo"));
    QVERIFY(varFileInfo);
    const VersionNode* translation = varFileInfo->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    QCOMPARE(translation->value.toHex(), QByteArray("0904b004"));  // 0x0409, code page 1200

    const VersionNode* stringFileInfo = root.child(QStringLiteral("StringFileInfo"));
    QVERIFY(stringFileInfo);
    // The table key joins the language and code page found in Translation above.
    const VersionNode* table = stringFileInfo->child(QStringLiteral("040904B0"));
    QVERIFY(table);
    QMap<QString, QString> strings;
    // Keys are gathered into a map, so a repeated key keeps its last value.
    for (const VersionNode& entry : table->children)
        strings[entry.key] = textValue(entry);
    const QMap<QString, QString> expected{
        {QStringLiteral("CompanyName"), QStringLiteral("Q")},
        {QStringLiteral("ProductName"), QStringLiteral("QOR")},
        {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
        {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
        {QStringLiteral("InternalName"), QStringLiteral("QOR")},
        {QStringLiteral("OriginalFilename"), QStringLiteral("qor.exe")},
    };
    // QMap is sorted by key, so the order of strings within the block does not matter, but any
    // extra or missing string fails.
    QCOMPARE(strings, expected);
}

QTEST_GUILESS_MAIN(ResourceScriptTest)
#include "ResourceScriptTest.moc"
