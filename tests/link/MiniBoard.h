#pragma once
// A small scripted board on the pseudo-terminal: acknowledges every command
// line, reports motion, homing and probing with state and position reports,
// answers the configuration dump and moves the magazine lid.
#include "PtyBoard.h"

#include <QRegularExpression>
#include <array>

class MiniBoard : public PtyBoard {
public:
    MiniBoard()
    {
        Antwort = [this](const QString& z) { return StandardAntwort(z); };
        // A reset and an abort leave the machine standing, as the board
        // reports at once.
        ByteEmpfangen = [this](int b) {
            if (b == 133 || b == 130)
                Senden("/I\r");
        };
    }

    std::array<double, 3> Pos{};       // millimetres
    std::array<double, 3> RefPos{0, 0, 0};
    QString Antastwert = QStringLiteral("12.345");
    bool StaleIdle = false;           // an idle report slips in before homing starts
    std::array<int, 4> Eing{};        // inputs 1..3
    int Lauf = 40;                    // ms a motion takes

    void EingSenden()
    {
        Senden(QStringLiteral("<1%1,2%2,3%3\r").arg(Eing[1]).arg(Eing[2]).arg(Eing[3]).toLatin1());
    }

private:
    QByteArray PosZeile() const
    {
        return QStringLiteral("%M:%1,%2,%3\r").arg(Pos[0]).arg(Pos[1]).arg(Pos[2]).toLatin1();
    }

    void Bewegung(const QByteArray& start)
    {
        Spaeter(5, [this, start] { Senden(start); });
        Spaeter(Lauf, [this] {
            Senden(PosZeile());
            Senden("/I\r");
        });
    }

public:
    // The scripted answer to a command line (and its later reports).
    QByteArray StandardAntwort(const QString& z)
    {
        static const QRegularExpression achse(QStringLiteral("([XYZ])(-?[0-9]*\\.?[0-9]*)"));
        if (z.startsWith(QLatin1String("%R")) && z.size() == 3) {
            int a = z.at(2).toLatin1() - 'X';
            if (StaleIdle)
                Senden("/I\r");
            Pos[size_t(a)] = RefPos[size_t(a)];
            Bewegung("/H\r");
            return "&\r";
        }
        if (z.startsWith(QLatin1String("%K"))) {
            Spaeter(5, [this] { Senden("/K\r"); });
            Spaeter(Lauf, [this] {
                Senden(("%K:" + Antastwert + "\r").toLatin1());
                Senden("/I\r");
            });
            return "&\r";
        }
        if (z.startsWith(QLatin1Char('%'))) {
            QString rest = z.mid(z.startsWith(QLatin1String("%T")) ? 2 : 1);
            int f = rest.indexOf(QRegularExpression(QStringLiteral("[EF]")));
            QString teil = f < 0 ? rest : rest.left(f);
            auto it = achse.globalMatch(teil);
            while (it.hasNext()) {
                auto m = it.next();
                int a = m.captured(1).at(0).toLatin1() - 'X';
                Pos[size_t(a)] = m.captured(2).isEmpty() ? 0.0 : m.captured(2).toDouble();
            }
            Bewegung("/R\r");
            return "&\r";
        }
        if (z == QLatin1String("$$")) {
            Spaeter(10, [this] { Senden("$L100,100,50\r$V4,4,4\r$$\r"); });
            return "&\r";
        }
        if (z == QLatin1String(">11") || z == QLatin1String(">10")) {
            bool auf = z.endsWith(QLatin1Char('1'));
            Spaeter(20, [this, auf] {
                Eing[auf ? 1 : 2] = 0;
                EingSenden();
            });
            Spaeter(60, [this, auf] {
                Eing[auf ? 2 : 1] = 1;
                EingSenden();
            });
            return "&\r";
        }
        return "&\r";
    }
};
