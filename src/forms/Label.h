#pragma once

#include <QLabel>

namespace forms {

// A label: an opaque box with its caption on one line, left-aligned, with no access key.
//
// A label that fits its text takes the width and height of its caption and keeps its left and top
// edges, whenever the caption or the font changes. A label that keeps its box shows a caption
// too wide for it cut at the end with "…" and the whole caption as its tooltip, so that a cut
// number never passes for a shorter one.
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

protected:
    void changeEvent(QEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    QString caption;
    bool fitting = false;
};

}  // namespace forms
