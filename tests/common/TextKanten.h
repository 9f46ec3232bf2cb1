#pragma once
// A text turned by quarter turns faces each edge of the material in turn
// with its descenders: per quarter turn the edge and the direction pointing
// out of the material there, and how far a point lies beyond that edge.
#include <cstdint>

namespace TextKanten {

enum Kante { Links, Rechts, Unten, Oben };

struct Fall {
    int32_t winkel; // the text's quarter turns
    Kante kante;    // the edge its descenders face
    int32_t dx, dy; // out of the material there
};

inline constexpr Fall Faelle[] = {{0, Unten, 0, -1}, {1, Rechts, 1, 0}, {2, Oben, 0, 1}, {3, Links, -1, 0}};

// How far (x, y) lies beyond edge `k` of the material 0..breite by
// 0..hoehe; negative: inside.
inline int64_t Ueberstand(Kante k, int64_t x, int64_t y, int64_t breite, int64_t hoehe)
{
    switch (k) {
    case Links: return -x;
    case Rechts: return x - breite;
    case Unten: return -y;
    default: return y - hoehe;
    }
}

}
