#include "UnitAbout.h"

#include "Language.h"
#include "ProgramInfo.h"

#include <QPixmap>
#include <QStringList>

TAboutBox* AboutBox = nullptr;

namespace {

QLabel* PanelLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                   const QString& accessibleName)
{
    auto* label = tk::Named(new QLabel(text, parent), name, accessibleName);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The shipped font runs a little wider than the one the box was laid
    // out for: a one-line label grows to its text rather than cut it off.
    if (label->sizeHint().width() > geometry.width())
        label->resize(label->sizeHint().width(), geometry.height());
    return label;
}

QPushButton* LinkButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption)
{
    auto* button = tk::Named(new QPushButton(parent), name, caption);
    // The caption is an address, not a label with a keyboard shortcut: an
    // ampersand in it must show and be handed over as it is.
    button->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setGeometry(geometry);
    tk::PressWithEnter(button);
    return button;
}

QString Caption(const QPushButton* button)
{
    return QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

TAboutBox::TAboutBox(const QString& website, const QString& mail) : tk::TForm(Position::ScreenCenter)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Info"));
    setAccessibleName(tr("Info"));
    // A dialog border: fixed size, no minimise or maximise button. A dialog
    // to the window manager too, so that it keeps the box above the main
    // window it belongs to.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetClientSize(QSize(503, 432), true);

    Panel1 = tk::Named(new QFrame(Client()), QStringLiteral("Panel1"), tr("Programminformation"));
    Panel1->setGeometry(8, 8, 401, 273);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setFocusPolicy(Qt::NoFocus);

    ProgramIcon = tk::Named(new QLabel(Panel1), QStringLiteral("ProgramIcon"),
                            tr("Programmbild: Mathematik und Informatik"));
    ProgramIcon->setGeometry(8, 8, 121, 73);
    // The picture itself is read when the box is first shown (below): its
    // place, its zoom and its name for screen readers are set already.
    ProgramIcon->setScaledContents(true);

    ProductName = PanelLabel(Panel1, QStringLiteral("ProductName"), QRect(136, 16, 252, 13),
                             ProgramTitle(), ProgramTitle());
    const QString version = tr("Version %1").arg(QString::fromUtf8(program_info::kVersionShort));
    Version = PanelLabel(Panel1, QStringLiteral("Version"), QRect(136, 40, 53, 13), version, version);
    // The author line is a build setting in each language, not a translated text.
    const QString author = QString::fromUtf8(CurrentLanguage() == Language::English ? program_info::kAuthorEn
                                                                                     : program_info::kAuthor);
    Copyright = PanelLabel(Panel1, QStringLiteral("Copyright"), QRect(8, 88, 263, 39), author, author);
    Copyright->setWordWrap(true);
    // What the box is there to tell, in the order it stands in the box,
    // heard as soon as it opens: a screen reader reads a dialog's
    // description with its title, where the labels alone would be read only
    // by reviewing the screen.
    ToldAsDialog = true;
    setAccessibleDescription(QStringList{ProgramTitle(), version, author}.join(QStringLiteral(", ")));
    // A screen reader also reads out a dialog's labels that label nothing,
    // those of three words or more: the title and the author again, without
    // the version. As the box's own labels, they are heard once, through
    // its description.
    for (QLabel* line : {ProductName, Version, Copyright})
        line->setBuddy(this);

    ButtonWebseite = LinkButton(Panel1, QStringLiteral("ButtonWebseite"), QRect(40, 136, 97, 25),
                                website);
    ButtonMail = LinkButton(Panel1, QStringLiteral("ButtonMail"), QRect(184, 136, 153, 25),
                            mail);
    connect(ButtonWebseite, &QPushButton::clicked, this, [this] { ButtonWebseiteClick(); });
    connect(ButtonMail, &QPushButton::clicked, this, [this] { ButtonMailClick(); });

    // Empty lines of the box: without a text they carry no name either, so a
    // screen reader has nothing to announce.
    Comments = PanelLabel(Panel1, QStringLiteral("Comments"), QRect(8, 184, 185, 13), QString(), QString());
    Label1 = PanelLabel(Panel1, QStringLiteral("Label1"), QRect(8, 224, 151, 26), QString(), QString());
    Label1->setWordWrap(true);

    BitBtnSchliessen = tk::MakeCloseButton(Client(), QStringLiteral("BitBtnSchliessen"), QRect(16, 304, 89, 25));
    connect(BitBtnSchliessen, &QPushButton::clicked, this, [this] { BitBtnSchliessenClick(); });

    setTabOrder(ButtonWebseite, ButtonMail);
    setTabOrder(ButtonMail, BitBtnSchliessen);
    tk::CloseWithEscape(this);
    // Where the box is larger than the screen, its content scrolls with the
    // close button in view.
    SetKeptInView(BitBtnSchliessen);
    OnFirstShow = [this] {
        // The picture's words in the language the program speaks.
        ProgramIcon->setPixmap(QPixmap::fromImage(tk::LoadPicture(
            CurrentLanguage() == Language::English ? QStringLiteral(":/ProgramIconEn.bmp")
                                                   : QStringLiteral(":/ProgramIcon.bmp"))));
        tk::SetCloseIcon(BitBtnSchliessen);
        // The box opens with the focus on its close button, so that neither
        // Space nor Enter opens a browser or a mail program by accident.
        BitBtnSchliessen->setFocus(Qt::OtherFocusReason);
    };
}

void TAboutBox::BitBtnSchliessenClick()
{
    close();
}

void TAboutBox::ButtonWebseiteClick()
{
    tk::OpenTarget(QStringLiteral("http://") + Caption(ButtonWebseite));
}

void TAboutBox::ButtonMailClick()
{
    tk::OpenTarget(QStringLiteral("Mailto:") + Caption(ButtonMail));
}
