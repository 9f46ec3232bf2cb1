// Shared parts of the path data and contour pages.
#include "pages/edit/PfadSeite.h"

#include "app/Container_Bearb.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPalette>

namespace PfadSeite {

void Platzieren(QWidget* w, QWidget* seite, int x, int y, int b, int h)
{
    QPoint ofs(0, 0);
    for (QWidget* p = w->parentWidget(); p && p != seite; p = p->parentWidget())
        ofs += p->pos();
    w->setGeometry(x - ofs.x(), y - ofs.y(), b, h);
}

Canvas* NeueCanvas(QWidget* eltern, QWidget* seite, int x, int y, int b, int h)
{
    auto* c = new Canvas(eltern);
    Platzieren(c, seite, x, y, b, h);
    return c;
}

QLineEdit* NeuesFeld(QWidget* eltern, QWidget* seite, int x, int y, int b, int h)
{
    auto* f = new QLineEdit(eltern);
    Platzieren(f, seite, x, y, b, h);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    return f;
}

std::unique_ptr<ModClass::ClassStdButton> Knopf(Canvas* c, QWidget* container, int32_t stil,
                                                std::function<void()> aktion)
{
    auto b = std::make_unique<ModClass::ClassStdButton>(c, container);
    b->setMenuStyle(stil);
    ModClass::ButtonVerdrahten(*b, std::move(aktion));
    return b;
}

void FeldFarben(QLineEdit* f, const QColor& text, const QColor& hinten)
{
    QPalette pal = f->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, hinten);
    f->setPalette(pal);
}

void FeldHinten(QLineEdit* f, const QColor& hinten)
{
    FeldFarben(f, f->palette().color(QPalette::Text), hinten);
}

void FeldText(QLineEdit* f, const QString& text, const QColor& farbe, bool vonWkz, bool gelb)
{
    f->setText(text);
    QFont font = f->font();
    font.setItalic(vonWkz);
    f->setFont(font);
    FeldFarben(f, farbe, gelb ? QColor(0xFF, 0xFF, 0x00) : ModDiverses::ColWhite);
}

void Markierung(Canvas* c, int32_t bild)
{
    c->setBackdrop(ModDiverses::PicButWkzVorg[size_t(qBound(0, bild, 2))]);
}

std::shared_ptr<ModClass::ClassPfad> PfadRef(const ModClass::ClassPfad& p)
{
    if (ModContCls::CAktPfad.get() == &p)
        return ModContCls::CAktPfad;
    if (const auto& prj = ModContCls::CPrj)
        for (const auto& q : prj->ClsPfad)
            if (q.get() == &p)
                return q;
    return nullptr;
}

void FokusWeg()
{
    if (auto* w = QApplication::focusWidget())
        w->clearFocus();
}

bool FeldTaste(QLineEdit* feld, const QString& taste)
{
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        feld->setText(taste);
        feld->setCursorPosition(1);
        return true;
    }
    if (taste == ModDiverses::KeyStrCR) {
        FokusWeg();
        feld->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void Aendern(int32_t zeile, int32_t alt, int32_t neu)
{
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Kopieren.Aendern, zeile, alt, neu);
}

void Kopieren(ModClass::ClassStdButton& aendern)
{
    aendern.setEnabled(false);
    ModDiverses::IdxBearbPan(6);
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Kopieren.AnzeigenAktDaten);
}

void AendernAnwenden(ModClass::ClassStdButton& aendern)
{
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Kopieren.AendernAutom);
    aendern.setEnabled(false);
}

void GruppeWahl()
{
    if (auto* b = ModContCls::ContBearb)
        b->GruppeWahl();
}

}
