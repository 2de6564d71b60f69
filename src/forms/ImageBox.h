#pragma once

#include <QLabel>

namespace forms {

// An image box: its picture at its own size, not stretched, with no border. The box takes the
// picture's size; with no picture it keeps the size it was given.
class ImageBox : public QLabel {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Loads the picture from a file or resource path; false when it cannot be read.
    bool setPictureFile(const QString& path);
};

}  // namespace forms
