#pragma once
// The moves a board received, read back from its command lines: where each
// one leads, with the axes a line leaves out keeping their last value.
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TestZuege {

using Punkt = std::array<int32_t, 3>;

// One move the program sent: the index of its line and where it leads.
struct Zug {
    size_t zeile;
    Punkt ziel;
};

inline bool IstZug(const std::string& z)
{
    return z.size() > 1 && z[0] == '%' && z[1] != 'R' && z[1] != 'K';
}

// The moves of the received lines, each axis left out of a line keeping its
// last value.
inline std::vector<Zug> Zuege(const std::vector<std::string>& zeilen, Punkt start)
{
    std::vector<Zug> z;
    Punkt p = start;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& s = zeilen[i];
        if (!IstZug(s))
            continue;
        size_t k = s[1] == 'T' ? 2 : 1;
        while (k < s.size()) {
            const char a = s[k];
            if (a != 'X' && a != 'Y' && a != 'Z')
                break;
            size_t e = k + 1;
            while (e < s.size() && (std::isdigit(uint8_t(s[e])) || s[e] == '.' || s[e] == '-'))
                ++e;
            const std::string zahl = s.substr(k + 1, e - k - 1);
            const double mm = zahl.empty() || zahl == "-" ? 0.0 : std::stod(zahl);
            p[size_t(a - 'X')] = int32_t(std::lround(mm * 1000.0));
            k = e;
        }
        z.push_back({i, p});
    }
    return z;
}

// Index of the first move at or after `ab` from which the expected targets
// follow one another; none when they do not.
inline std::optional<size_t> Folge(const std::vector<Zug>& z, const std::vector<Punkt>& erwartet, size_t ab = 0)
{
    for (size_t i = ab; i + erwartet.size() <= z.size(); ++i) {
        bool gleich = true;
        for (size_t k = 0; k < erwartet.size() && gleich; ++k)
            gleich = z[i + k].ziel == erwartet[k];
        if (gleich)
            return i;
    }
    return std::nullopt;
}

}
