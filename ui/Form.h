#pragma once

// The top-level window of the program's three windows.

#include <QPoint>
#include <QWidget>

#include <functional>

namespace tk {

// A top-level window placed in pixels. It takes its initial place only the
// first time it is shown; shown again it comes back where it was hidden.
// SetFormVisible(true) on a hidden window shows it in front of the others and
// makes it the active window; on a visible window it changes nothing: it
// neither opens a second window nor brings this one to the front or
// activates it.
class TForm : public QWidget {
public:
    enum class Position { Designed, ScreenCenter };
    TForm(Position position, QPoint designedPos = {});
    void SetFormVisible(bool visible);
    // Runs once, just before the window is first shown: work that only a
    // shown window needs waits here rather than slowing the program's start.
    std::function<void()> OnFirstShow;
    // Called when another window of this program takes the focus from this
    // one; switching to another program does not call it.
    std::function<void()> OnDeactivate;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Position position_;
    QPoint designedPos_;
    bool placed_ = false;
};

} // namespace tk
