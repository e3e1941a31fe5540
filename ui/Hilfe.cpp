#include "Hilfe.h"

#include "Language.h"

#include <QFile>

#include <algorithm>

THinweise* Hinweise = nullptr;

QString HelpText()
{
    // The help text of the language the program speaks.
    QFile file(CurrentLanguage() == Language::English ? QStringLiteral(":/hinweise_en.txt")
                                                      : QStringLiteral(":/hinweise.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // The file ends its last line with a newline; the memo holds lines.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

THinweise::THinweise() : tk::TForm(Position::Designed, QPoint(192, 107))
{
    setObjectName(QStringLiteral("Hinweise"));
    // A sizeable window with a system menu, minimise and maximise buttons;
    // of the dialog kind for the window manager, which then keeps it above
    // the main window it belongs to.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Hinweise"));
    setAccessibleName(tr("Hinweise"));
    // Outer size 544 x 375 with a sizeable frame.
    SetClientSize(QSize(528, 336));

    MemoHilfe = tk::Named(new QPlainTextEdit(Client()), QStringLiteral("MemoHilfe"), tr("Hinweise"));
    MemoHilfe->setGeometry(8, 40, 433, 281);
    MemoHilfe->setReadOnly(true);
    MemoHilfe->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoHilfe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read by keys as well as by eye: the arrow keys, Page Up and Down move
    // a caret through the text and Shift selects; Tab goes on to the button.
    MemoHilfe->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    MemoHilfe->setFocusPolicy(Qt::StrongFocus);

    BitBtn1 = tk::MakeCloseButton(Client(), QStringLiteral("BitBtn1"), QRect(448, 48, 75, 25));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    setTabOrder(MemoHilfe, BitBtn1);
    tk::CloseWithEscape(this);

    // Larger than the screen (at a large zoom on a small screen), the window
    // takes the room there is: the close button at its right edge, the text
    // filling the rest and wrapping to its width, with its one scroll bar.
    SetFillsWhenTooLarge(true);
    OnClientResize = [this] {
        if (FitsScreen()) {
            MemoHilfe->setGeometry(tk::Scaled(QRect(8, 40, 433, 281)));
            BitBtn1->setGeometry(tk::Scaled(QRect(448, 48, 75, 25)));
            return;
        }
        const QSize room = Client()->size();
        const QRect button = tk::Scaled(QRect(448, 48, 75, 25));
        BitBtn1->move(std::max(0, room.width() - tk::Scaled(528 - 448)), button.top());
        const int left = tk::Scaled(8);
        const int top = tk::Scaled(40);
        MemoHilfe->setGeometry(left, top, std::max(1, BitBtn1->x() - tk::Scaled(448 - 441) - left),
                               std::max(1, room.height() - top - tk::Scaled(336 - 321)));
    };

    OnDeactivate = [this] { FormDeactivate(); };
    OnFirstShow = [this] {
        // The text is read and laid out only when the window is first shown,
        // not at the program's start; before that the window has no native
        // window, so no screen reader can reach it either. It is in place
        // before the window appears, at the zoom then.
        MemoHilfe->setPlainText(HelpText());
        tk::SetCloseIcon(BitBtn1);
        // The first time, the person starts reading at the text's start;
        // afterwards the window keeps the focus where it was left.
        MemoHilfe->moveCursor(QTextCursor::Start);
        MemoHilfe->setFocus(Qt::OtherFocusReason);
    };
}

void THinweise::BitBtn1Click()
{
    close();
}

void THinweise::FormDeactivate()
{
    close();
}
