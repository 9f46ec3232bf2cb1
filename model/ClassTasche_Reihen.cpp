// The rows of a pocket: zig-zag sub-paths for cutters, straight rows for the
// laser.
#include "model/ClassTasche.h"

#include <cstring>

namespace ModClass {

using ModDiverses::PosStruct;

// ---- zig-zag rows ----

bool ClassTasche::MatrixSucheStartPos(int32_t& col, int32_t& row)
{
    // The lowest row with a cell to clear, at its lowest such column. The
    // search goes on where the last one stopped: the rows are built upwards
    // and only ever clear cells, so nothing before that place turns to 1.
    // The cells lie row after row in one block: the search is one scan.
    const int64_t breite = TascheMatrix.Spalten();
    const int64_t ende = breite * TascheMatrix.Zeilen();
    if (mSuchAb < ende) {
        const uint8_t* anfang = TascheMatrix.Reihe(0);
        if (const void* z = std::memchr(anfang + mSuchAb, 1, size_t(ende - mSuchAb))) {
            const int64_t i = static_cast<const uint8_t*>(z) - anfang;
            col = int32_t(i % breite);
            row = int32_t(i / breite);
            mSuchAb = i;
            return true;
        }
    }
    mSuchAb = ende;
    return false;
}

int32_t ClassTasche::MatrixSucheReihenEnde(int32_t col, int32_t row, int32_t richt) const
{
    if (richt == 1) {
        for (int32_t c = col; c <= MaxCol; ++c)
            if (TascheMatrix.Wert(c, row) == 0)
                return c - 1;
    } else {
        for (int32_t c = col; c >= 0; --c)
            if (TascheMatrix.Wert(c, row) == 0)
                return c + 1;
    }
    return col;
}

void ClassTasche::MatrixReiheEntfernen(int32_t col, int32_t row)
{
    for (int32_t c = col + 1; c <= MaxCol && TascheMatrix.Wert(c, row) == 1; ++c)
        TascheMatrix.Setzen(c, row, 0);
    for (int32_t c = col - 1; c >= 0 && TascheMatrix.Wert(c, row) == 1; --c)
        TascheMatrix.Setzen(c, row, 0);
    TascheMatrix.Setzen(col, row, 0);
}

int32_t ClassTasche::MatrixAnschluss(int32_t col, int32_t row, int32_t richt, int32_t schritt) const
{
    // The current row from the end inward, the next row from above the end
    // inward and outward.
    int32_t C[6], N[6], O[6];
    for (int32_t i = 0; i < 6; ++i) {
        C[i] = TascheMatrix.Wert(col - i * richt, row);
        N[i] = TascheMatrix.Wert(col - i * richt, row + schritt);
        O[i] = TascheMatrix.Wert(col + i * richt, row + schritt);
    }
    auto alle1 = [](const int32_t* z, int32_t von, int32_t bis) {
        for (int32_t i = von; i <= bis; ++i)
            if (z[i] != 1)
                return false;
        return true;
    };
    if (O[1] == 0 && N[0] == 1)
        return 1;
    for (int32_t k = 1; k <= 4; ++k)
        if (N[k - 1] == 0 && N[k] == 1 && alle1(C, 1, k))
            return k + 1;
    for (int32_t k = 1; k <= 4; ++k)
        if (alle1(O, 0, k) && O[k + 1] == 0)
            return k + 5;
    for (int32_t k = 0; k <= 4; ++k)
        if (alle1(N, 0, k) && N[k + 1] == 0)
            return k + 10;
    return 0;
}

void ClassTasche::MatrixFrsBahn()
{
    mSuchAb = 0;
    int32_t a = 0, r = 0;
    while (MatrixSucheStartPos(a, r)) {
        auto bahn = std::make_shared<ClassTascheFrsBahn>();
        auto& pos = bahn->Pos;
        const int32_t b = MatrixSucheReihenEnde(a, r, 1);
        const int32_t links = MatrixAnschluss(a, r, -1, 1);
        const int32_t rechts = MatrixAnschluss(b, r, 1, 1);
        if (links == 0 && rechts == 0) {
            MatrixReiheEntfernen(a, r);
            pos.push_back({a, r});
            if (b != a)
                pos.push_back({b, r});
            CFrsBahn.push_back(bahn);
            continue;
        }
        // Leave the first run at an end that joins the row above; between two
        // joins the better (lower) code, a tie going to the right end.
        int32_t c, d, code;
        if (links == 0 || (rechts != 0 && links >= rechts)) {
            pos.push_back({a, r});
            c = b;
            d = 1;
            code = rechts;
        } else {
            pos.push_back({b, r});
            c = a;
            d = -1;
            code = links;
        }
        for (;;) {
            if (code == 0) {
                MatrixReiheEntfernen(c, r);
                pos.push_back({c, r});
                break;
            }
            pos.push_back({c, r});
            int32_t weiter = c;
            if (code == 1 || code == 10) {
                pos.push_back({c, r + 1});
            } else if (code <= 5) {
                weiter = c - (code - 1) * d;
                pos.push_back({weiter, r + 1});
            } else if (code <= 9) {
                weiter = c + (code - 5) * d;
                pos.push_back({weiter, r + 1});
            } else {
                pos.push_back({c, r + 1});
                pos.push_back({c - (code - 10) * d, r + 1});
                pos.push_back({c, r + 1});
            }
            if (code <= 9)
                d = -d;
            MatrixReiheEntfernen(c, r);
            ++r;
            c = MatrixSucheReihenEnde(weiter, r, d);
            code = MatrixAnschluss(c, r, d, 1);
        }
        CFrsBahn.push_back(bahn);
    }
}

// ---- laser rows ----

int32_t ClassTasche::MatrixSucheReihenAnfang(int32_t col, int32_t row, int32_t richt) const
{
    if (richt == 1) {
        if (col > MaxCol)
            return -1;
        for (int32_t c = col < 0 ? 0 : col; c <= MaxCol; ++c)
            if (TascheMatrix.Wert(c, row) == 1)
                return c;
    } else {
        if (col < 0)
            return -1;
        for (int32_t c = col > MaxCol ? MaxCol : col; c >= 0; --c)
            if (TascheMatrix.Wert(c, row) == 1)
                return c;
    }
    return -1;
}

void ClassTasche::MatrixLaserBahn()
{
    // The highest row first, left to right; every row that holds a run turns
    // the direction for the next one.
    int32_t d = 1;
    for (int32_t row = MaxRow; row >= 0; --row) {
        int32_t col = d == 1 ? 0 : MaxCol;
        bool gefunden = false;
        for (;;) {
            const int32_t s = MatrixSucheReihenAnfang(col, row, d);
            if (s == -1) {
                if (gefunden)
                    d = -d;
                break;
            }
            auto bahn = std::make_shared<ClassTascheFrsBahn>();
            bahn->Pos.push_back({s, row});
            const int32_t e = MatrixSucheReihenEnde(s, row, d);
            if (e != s)
                bahn->Pos.push_back({e, row});
            CFrsBahn.push_back(bahn);
            col = e + d;
            gefunden = true;
        }
    }
}

}
