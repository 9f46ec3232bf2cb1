#pragma once
// Texts of the two languages, micrometre formatting and parsing, and the
// error list of the project checks.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

class QLineEdit;
class QWidget;

namespace ModBereich {
struct Bereich;
}

namespace ModEingabe {

// Picks the German (first) or English (second) text by the language setting.
// A language value other than 0 or 1 counts as German.
QString Sprache(const QString& deutsch, const QString& english);

// ---- language tables (set by SpracheText) ----
// Sets the control strings and every shared text and option list below for
// the current language. Runs at start-up after the settings are loaded and
// again after every language switch; Qt's own texts follow it (QtUebersetzung.h).
void SpracheText();

inline QString TxtRefFahrtErr;
inline QString TxtAnfahren;
inline QString TxtUebernehmen;
inline QString TxtAusgang;
inline QString TxtEingang;
inline QString TxtWkzKor;
inline QString TxtEckAussenAbr;
inline QString TxtEckInnenEinst;
inline QString TxtFrsPosit;
inline QString TxtTiefe;
inline QString TxtBreite;
inline QString TxtAnsichtSeite;
inline QString TxtAnsichtOben;
inline QString TxtDurchm;
inline QString TxtPrjZentr;
inline QString TxtPrjRandAnp;
inline QString TxtZentrieren;
inline QString TxtDrehSpieg;
inline QString TxtWirklichLoeschen;
inline QString TxtAbbruch;
inline QString TxtVon;
inline QString TxtReihenfolge;
inline QString TxtKopierDaten;
inline QString TxtImpFarben;

// Lists: these three exist with their sizes from the start; the others are
// created by SpracheText.
inline QStringList TxtRandTyp = QStringList(2);
inline QStringList TxtNachBearb = QStringList(5);
inline QStringList TxtNachBearbKurz = QStringList(5);
inline QStringList TxtWkzBezKurz;
inline QStringList TxtWkzBezLang;
inline QStringList TxtTascheTyp;
inline QStringList TxtNeinJa;
inline QStringList TxtEinAus;
inline QStringList TxtSpezName;
inline QStringList TxtDrehRicht;
inline QStringList TxtRefStatus;
inline QStringList TxtGanzSchlichtXY;
inline QStringList TxtKopieren;
inline QStringList TxtMotName;
inline QStringList TxtKorTyp;
inline QStringList TxtNullpMatNutz;
// The perforation widths by code, the same in both languages; filled by the
// contour page when it opens.
inline QStringList TxtPerfBreite;

// The caption font of canvas buttons and page labels.
inline QString FontNameCaption = QStringLiteral("Nimbus Sans");
inline int32_t FontSizeCaption = 12;

// ---- micrometre formatting ----
// Millimetres with "." whatever the locale, no leading zero below 1 mm, no
// "-" on a value that rounds to zero. Halves round away from zero.
QString Fmt1(int32_t wert);      // exactly one decimal
QString Fmt2(int32_t wert);      // exactly two decimals
// Two decimals of a sum taken in 64 bit (a machine position, a material's
// end): a value beyond 32 bits is shown at the nearest one.
QString Fmt2Weit(int64_t wert);
QString Fmt3(int32_t wert);      // exactly three decimals
QString Fmt2Kurz(int32_t wert);  // up to two decimals, no trailing zeros; 0 is empty
QString Fmt3Kurz(int32_t wert);  // up to three decimals, no trailing zeros; 0 is empty
// Two decimals, three where the micrometres need them: a pass step of 1 um
// reads ".001", never ".00" (as zero, "the tool's value"). A field shows its
// value so, and one left without typing stores what it held.
QString Fmt2Genau(int32_t wert);
// One decimal, two or three where the micrometres need them.
QString Fmt1Genau(int32_t wert);

// ---- parsing ----
// einheit 0: a whole number (written back into the field); any other value:
// millimetres with "." or "," giving micrometres (field left as typed).
// A leading "+" or "-" changes the old value by the typed amount. Text that
// holds no number leaves the old value. Millimetres beyond the 32-bit range
// give -2147483648.
int32_t TextToInt(int32_t alt, QLineEdit* feld, int32_t einheit);
// The same, but always absolute: a leading "-" types a negative value. The
// first argument is the value kept when the text holds no number.
int32_t TextToIntAbs(int32_t alt, QLineEdit* feld, int32_t einheit);
// TextToInt on a text instead of a field: wert in and out, text written back
// in whole-number mode.
void TextToIntRel(int32_t& wert, QString& text, int32_t einheit);
// A decimal number ("." or ",") in millimetres to micrometres, truncated;
// no number gives 0, beyond 32 bits -2147483648.
int32_t StrToInt(const QString& text);
// The keys of an entry field in a ring of fields: "+" or "-" starts a new
// relative entry (the sign alone, the caret behind it); Return and cursor
// down give `weiter` the focus, cursor up `zurueck` (the key goes on);
// Escape clears the window's focus, so the field takes its text over, and
// then calls `nachEscape`. True when the key is taken.
bool FeldTaste(QLineEdit* feld, const QString& taste, QWidget* weiter, QWidget* zurueck,
               const std::function<void()>& nachEscape);

// ---- committing a number field ----
// Every number field takes its entry as it loses the focus, through these
// two: an entry that holds no number, or whose millimetres lie beyond 32 bits,
// changes nothing, and the field shows the stored value again afterwards,
// so what the user sees is what is stored.

// The value an entry gives, read as TextToInt reads it (TextToIntAbs when
// `absolut`); nothing when the text holds no number or TextToInt marks it as
// beyond 32 bits. In whole-number mode the field is rewritten as TextToInt
// does.
std::optional<int32_t> FeldZahl(int32_t alt, QLineEdit* feld, int32_t einheit, bool absolut = false);
// The same for a text that is not in a field (a list cell), read as
// TextToIntRel reads it.
std::optional<int32_t> TextZahl(int32_t alt, const QString& text, int32_t einheit);

// The limits of one field.
struct FeldRegel {
    int32_t Einheit = 2;  // 0: a whole number; otherwise millimetres
    bool Absolut = false; // a leading "-" types a negative value
    // Values outside UnterGrenze..OberGrenze make no sense for the field
    // (an axis without travel, a tool without diameter): they are refused
    // like text without a number.
    int32_t UnterGrenze = std::numeric_limits<int32_t>::min();
    int32_t OberGrenze = std::numeric_limits<int32_t>::max();
    // Values outside Min..Max are brought to the nearer limit.
    int32_t Min = std::numeric_limits<int32_t>::min();
    int32_t Max = std::numeric_limits<int32_t>::max();
    // How the field shows the stored value.
    QString (*Format)(int32_t) = nullptr; // nullptr: Fmt2Genau, or the number in whole-number mode
};

// The rule of a field whose values lie in a range of the files' table
// (core/Wertebereich.h): values outside it are brought to the nearer limit.
FeldRegel BereichRegel(const ModBereich::Bereich& b, int32_t einheit = 2);

// The value the entry gives under the field's limits; nothing when it is
// refused.
std::optional<int32_t> FeldWert(int32_t alt, QLineEdit* feld, const FeldRegel& regel);

// Takes the entry into `wert` under the field's limits and shows the stored
// value in the field. True when the value changed.
bool FeldUebernehmen(QLineEdit* feld, int32_t& wert, const FeldRegel& regel);

// Shows a stored value in a field as the rule formats it.
void FeldZeigen(QLineEdit* feld, int32_t wert, const FeldRegel& regel);

// Equal character for character, letter case counting.
bool CompareString(const QString& a, const QString& b);
// A name or text that the project file keeps on one line: every line feed
// and carriage return becomes a blank, as the file's writer would write it,
// so that what the user sees is what the file holds.
QString Einzeilig(QString text);
// Makes the field one-line in the same way: a line break typed, pasted or
// dropped into it (or set by the program) arrives as a blank.
void EinzeiligMachen(QLineEdit* feld);
// The text as UTF-8 (texts are Unicode throughout, so unchanged).
QString Umlaute(const QString& text);
// UTF-8 bytes of the text with the first of each of ä Ä ö Ö ü Ü as its single
// ISO-8859-1 byte.
QByteArray Umlaute2(const QString& text);

// ---- error list of the project checks ----
// Entries: code "," detail TAB text.
inline QStringList Fehler;
// Adds a finding; the twelfth closes the list with an empty entry and a
// notice, later ones are dropped.
void FehlerAdd(const QString& code, const QString& detail, const QString& text);
// Every entry of Fehler stops milling; these notes, listed after them in the
// same format, do not: what a computation left out of the project (the paths
// and texts it refused), while the rest of it is milled. Filled from the
// project's refusals (ClassPrj::AbgelehnteListen).
inline QStringList Hinweise;
// The error list as the error button shows it: the findings, then the notes.
QStringList FehlerUndHinweise();
// Whether findings are listed, which stops milling (notes do not).
inline bool FehlerGelistet()
{
    return !Fehler.isEmpty();
}

}
