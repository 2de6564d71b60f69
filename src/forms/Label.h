#pragma once

#include <QFont>
#include <QLabel>

namespace forms {

// A label: an opaque box with its caption on one line, left-aligned, with no access key.
//
// A label that fits its text takes the width and height of its caption and keeps its left and top
// edges, whenever the caption or the font changes.
//
// A label that keeps its box shows its caption whole: in the label's font where it fits, else in
// the largest smaller size of that font at which it does, down to 9.75 points, the size of the
// windows' own texts, on the baseline the label's font would have. Only a caption too wide even
// then is cut at the end with "…", with the whole caption as its tooltip, so that a cut number
// never passes for a shorter one.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return caption; }
    void setCaption(const QString& text);

    bool fitsText() const { return fitting; }
    void setFitsText(bool fits);

    // A fixed single border, one pixel wide in the platform's dark frame colour whatever the
    // text colour, with the caption right inside it.
    void setBorder(bool single);

    // The font the caption is drawn in: the label's own, or the smaller size it was shrunk to.
    QFont captionFont() const { return shownFont; }

protected:
    void changeEvent(QEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    QFont fontFittingTheBox() const;

    QString caption;
    bool fitting = false;
    QFont shownFont;
};

}  // namespace forms
