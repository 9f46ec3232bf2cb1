#pragma once
// Lines of the text readers of the import: white space and trimming as the
// readers take them from their bytes.
#include <QByteArrayView>

namespace ModImport::intern {

inline bool IstLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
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
