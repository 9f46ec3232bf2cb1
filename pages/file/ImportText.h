#pragma once
// Lines of the text readers of the import: white space and trimming as the
// readers take them from their bytes.
#include <QByteArrayView>

#include <array>

namespace ModImport::intern {

// Looked up in a table rather than compared six times: the readers trim
// every line, and in the fuzz build each comparison is also traced.
inline bool IstLeer(char c)
{
    static constexpr auto leer = [] {
        std::array<bool, 256> t{};
        for (const unsigned char z : {' ', '\t', '\r', '\n', '\f', '\v'})
            t[z] = true;
        return t;
    }();
    return leer[static_cast<unsigned char>(c)];
}

inline QByteArrayView Trimmen(QByteArrayView z)
{
    qsizetype a = 0, e = z.size();
    while (a < e && IstLeer(z[a]))
        ++a;
    while (e > a && IstLeer(z[e - 1]))
        --e;
    return z.sliced(a, e - a);
}

}
