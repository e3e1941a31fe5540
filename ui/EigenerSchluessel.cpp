// The Rivest page's dialog "Schlüssel eingeben": a key from a class's own
// numbers, or someone else's public key (s and m alone). The engine reads and
// checks the numbers (RivestInput.h) and names the first fault by its kind,
// its field and its figures; the words the person reads are made here, in
// the program's language.
#include "Main.h"

#include "RivestInput.h"
#include "UnitRivest.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace {

// The dialog's fields, in the order they stand in it and that the engine
// checks them in.
enum FieldIndex { FieldP, FieldQ, FieldT, FieldS, FieldM };

int IndexOf(KeyField field)
{
    switch (field) {
    case KeyField::Q:
        return FieldQ;
    case KeyField::T:
        return FieldT;
    case KeyField::S:
        return FieldS;
    case KeyField::M:
        return FieldM;
    case KeyField::P:
    case KeyField::None:
        break;
    }
    return FieldP;
}

QString LetterOf(KeyField field)
{
    switch (field) {
    case KeyField::Q:
        return QStringLiteral("q");
    case KeyField::T:
        return QStringLiteral("t");
    case KeyField::S:
        return QStringLiteral("s");
    case KeyField::M:
        return QStringLiteral("m");
    case KeyField::P:
    case KeyField::None:
        break;
    }
    return QStringLiteral("p");
}

QString Number(std::uint64_t value)
{
    return QString::number(value);
}

KeyTexts TextsOf(const QStringList& values)
{
    KeyTexts texts;
    texts.p = values.value(FieldP).toStdString();
    texts.q = values.value(FieldQ).toStdString();
    texts.t = values.value(FieldT).toStdString();
    texts.s = values.value(FieldS).toStdString();
    texts.m = values.value(FieldM).toStdString();
    return texts;
}

} // namespace

QString TFormMain::KeyFaultMessage(const KeyFault& fault)
{
    const QString field = LetterOf(fault.Field);
    switch (fault.Kind) {
    case KeyFaultKind::None:
        return {};
    case KeyFaultKind::NotANumber:
        return tr("Im Feld %1 steht keine ganze Zahl: ‚%2‘.").arg(field, QString::fromStdString(fault.Text));
    case KeyFaultKind::NothingFilled:
        return tr("Es wurden keine Zahlen eingegeben.");
    case KeyFaultKind::PublicKeyIncomplete:
        return tr("Zu einem öffentlichen Schlüssel gehören s und m.");
    case KeyFaultKind::NoKeyCombination:
        return tr("Aus diesen Angaben lässt sich kein Schlüssel bilden: nötig sind p, q und t oder s, oder s und m.");
    case KeyFaultKind::NumberTooLarge:
        return tr("Die Zahl %1 im Feld %2 ist zu groß: erlaubt sind Zahlen bis %3.")
            .arg(QString::fromStdString(fault.Text), field, Number(fault.Limit));
    case KeyFaultKind::NotPrime:
        // 0 and 1 have no smallest prime factor to show.
        if (fault.Factor < 2)
            return tr("%1 ist keine Primzahl.").arg(Number(fault.Number));
        return tr("%1 ist keine Primzahl: %1 = %2 · %3.")
            .arg(Number(fault.Number), Number(fault.Factor), Number(fault.Cofactor));
    case KeyFaultKind::PrimesEqual:
        return tr("p und q müssen verschieden sein (beide %1).").arg(Number(fault.Number));
    case KeyFaultKind::ModulusTooSmall:
        return tr("m = %1 ist zu klein: m muss größer als 255 sein, damit jeder Zeichencode kleiner als m ist.")
            .arg(Number(fault.Number));
    case KeyFaultKind::ModulusTooLarge:
        return tr("p · q = %1 ist zu groß: m muss kleiner als 2³¹ = %2 sein.")
            .arg(Number(fault.Number), Number(fault.Limit));
    case KeyFaultKind::ModulusNotProduct:
        return tr("m = %1 ist nicht p · q = %2.").arg(Number(fault.Number), Number(fault.Product));
    case KeyFaultKind::ExponentOutOfRange:
        return tr("%1 muss zwischen %2 und %3 liegen.").arg(field, Number(fault.Low), Number(fault.High));
    case KeyFaultKind::NotCoprime:
        return tr("%1 = %2 und (p − 1)·(q − 1) = %3 haben den gemeinsamen Teiler %4.")
            .arg(field, Number(fault.Number), Number(fault.Phi), Number(fault.Divisor));
    case KeyFaultKind::ExponentsDoNotFit:
        return tr("s · t mod %1 ist %2, nicht 1: s und t gehören nicht zusammen.")
            .arg(Number(fault.Phi), Number(fault.Remainder));
    }
    return {};
}

void TFormMain::SpeedButtonEigenerSchluesselClick()
{
    const std::vector<tk::InputField> fields = {
        {tr("&p"), tr("Primzahl p"), QStringLiteral("EditEingabeP")},
        {tr("&q"), tr("Primzahl q"), QStringLiteral("EditEingabeQ")},
        {tr("&t"), tr("Geheimer Exponent t"), QStringLiteral("EditEingabeT")},
        {tr("&s"), tr("Öffentlicher Exponent s"), QStringLiteral("EditEingabeS")},
        {tr("&m"), tr("Modul m"), QStringLiteral("EditEingabeM")},
    };
    // The check the dialog runs at OK; the key it accepted is kept for
    // after the dialog, so the numbers are read and checked once.
    std::optional<EnteredKey> accepted;
    const tk::FieldCheck check = [&accepted](const QStringList& values) -> std::optional<tk::FieldRefusal> {
        const KeyCheck result = CheckKey(TextsOf(values));
        if (!result.Ok())
            return tk::FieldRefusal{KeyFaultMessage(result.Fault), IndexOf(result.Fault.Field)};
        accepted = result.Key;
        return std::nullopt;
    };
    QStringList values;
    if (!tk::InputFields(tr("Schlüssel eingeben"),
                         tr("Geben Sie p, q und t oder s ein (m darf leer bleiben), oder für einen fremden "
                            "öffentlichen Schlüssel nur s und m."),
                         fields, values, check) ||
        !accepted)
        return;
    UseKey(new TRivest(*accepted), values);
}

void TFormMain::UseKey(TRivest* engine, const QStringList& entered)
{
    delete RivestEngine;
    RivestEngine = engine;
    KeyCreated = true;
    const bool publicOnly = !engine->CanDecode();
    // A public key alone leaves p, q and t unknown: their fields stay empty.
    EditP->setText(publicOnly ? QString() : QString::number(engine->P));
    EditQ->setText(publicOnly ? QString() : QString::number(engine->Q));
    EditT->setText(publicOnly ? QString() : QString::number(engine->T));
    EditM->setText(QString::number(engine->M));
    EditS->setText(QString::number(engine->S));
    Memo->SetLines(entered.isEmpty() ? KeyExplanation() : EnteredKeyExplanation(*engine, entered));
    Bloecke.NewKey(*engine);
    if (publicOnly)
        Announcer->Say(tr("Öffentlicher Schlüssel: s %1, m %2").arg(EditS->text(), EditM->text()));
    else
        Announcer->Say(tr("Schlüssel: p %1, q %2, t %3, s %4, m %5")
                           .arg(EditP->text(), EditQ->text(), EditT->text(), EditS->text(), EditM->text()));
}

namespace {

// "a, b und c": the items joined as a sentence lists them.
QString Listed(const QStringList& items)
{
    if (items.size() <= 1)
        return items.value(0);
    return TFormMain::tr("%1 und %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

} // namespace

QString TFormMain::BlockLengthExplanation(std::int32_t maxBlockLength, std::int32_t m)
{
    // A block's number is its characters' codes written one after another;
    // it must be below m, or raising it to s and then t would not give it
    // back. k characters of code 255 make the largest number of k.
    const QString modulus = QString::number(m);
    switch (maxBlockLength) {
    case 1:
        return tr("Weil die Zahl eines Blocks kleiner als m sein muss, ist bei m = %1 jeder Block nur ein Zeichen "
                  "lang: Schon zwei Zeichen können die Zahl 255255 ergeben, ein Zeichen höchstens 255.")
            .arg(modulus);
    case 2:
        return tr("Weil die Zahl eines Blocks kleiner als m sein muss, hat bei m = %1 ein Block höchstens zwei "
                  "Zeichen: Drei Zeichen können die Zahl 255255255 ergeben, zwei höchstens 255255.")
            .arg(modulus);
    default:
        return tr("Ein Block hat bis zu drei Zeichen: Auch die größte Zahl dreier Zeichen, 255255255, ist kleiner "
                  "als m = %1.")
            .arg(modulus);
    }
}

QString TFormMain::EnteredKeyExplanation(const TRivest& engine, const QStringList& entered)
{
    const auto given = [&entered](int field) { return !entered.value(field).trimmed().isEmpty(); };
    const auto item = [](const QString& name, std::int32_t value) {
        return QStringLiteral("%1 = %2").arg(name, QString::number(value));
    };
    const QString blocks = BlockLengthExplanation(engine.MaxBlockLength, engine.M);
    if (!engine.CanDecode())
        return tr("Eingegeben wurde ein fremder öffentlicher Schlüssel: s = %1 und m = %2. Mit ihm lässt sich "
                  "eine Nachricht codieren, aber nicht decodieren: Den geheimen Exponenten t kennt nur der "
                  "Besitzer des Schlüssels, und ihn zu berechnen erfordert die Zerlegung von m in p und q. ")
                   .arg(QString::number(engine.S), QString::number(engine.M)) +
               blocks;

    // Which exponent was given and which computed, as the engine made it.
    const bool tGiven = engine.Source != KeySource::PublicGiven;
    const bool sGiven = engine.Source != KeySource::SecretGiven;
    QStringList input{item(QStringLiteral("p"), engine.P), item(QStringLiteral("q"), engine.Q)};
    QStringList computed;
    if (tGiven)
        input << item(QStringLiteral("t"), engine.T);
    if (sGiven)
        input << item(QStringLiteral("s"), engine.S);
    if (given(FieldM))
        input << item(QStringLiteral("m"), engine.M);
    else
        computed << tr("m = p*q = %1").arg(QString::number(engine.M));
    if (!tGiven)
        computed << tr("der geheime Exponent t = %1").arg(QString::number(engine.T));
    if (!sGiven)
        computed << tr("der öffentliche Exponent s = %1").arg(QString::number(engine.S));
    const QString phi = QString::number(engine.KeySteps().Phi);
    QString text = tr("Eingegeben wurden %1.").arg(Listed(input));
    if (!computed.isEmpty())
        text += QLatin1Char(' ') + (computed.size() == 1 ? tr("Berechnet wurde %1.") : tr("Berechnet wurden %1."))
                                       .arg(Listed(computed));
    text += QLatin1Char(' ') +
            tr("s und t gehören zusammen: s*t lässt bei der Division durch (p-1)*(q-1) = %1 den Rest 1. "
               "Der Empfänger veröffentlicht m und s; p, q und t bleiben geheim.")
                .arg(phi) +
            QLatin1Char(' ') + blocks;
    return text;
}
