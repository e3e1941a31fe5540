#pragma once

// A read-only memo whose lines stand a fixed number of designed pixels
// apart, at every zoom.

#include "Scale.h"

#include <QTextEdit>

namespace tk {

class TMemo : public QTextEdit, public Zoomable {
public:
    // lineHeight and margin in designed pixels.
    TMemo(QWidget* parent, int lineHeight, int margin);
    // Shows the text, every line lineHeight apart, with the caret at its
    // start.
    void SetLines(const QString& text);
    void ZoomChanged() override;

private:
    void ShowLines(const QString& text);
    int lineHeight_;
    int margin_;
};

} // namespace tk
