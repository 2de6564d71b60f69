#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

#include <optional>

namespace forms {

// A solid straight line drawn on the window, between two points of its client area. It takes
// no mouse clicks and no focus.
class Line : public QWidget {
    Q_OBJECT

public:
    explicit Line(QWidget* parent = nullptr);

    // End points in the window's client area, width in pixels; no colour: the window text colour.
    void setLine(const QLine& ends, int width, std::optional<QColor> colour = std::nullopt);

    QLine ends() const { return windowEnds; }
    int lineWidth() const { return penWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine windowEnds;
    int penWidth = 1;
    std::optional<QColor> penColour;
};

}  // namespace forms
