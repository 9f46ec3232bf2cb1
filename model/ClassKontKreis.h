#pragma once
// A full circle of a tool path or of a contour: centre and radius in
// micrometres.
#include <cstdint>

namespace ModClass {

class ClassKontKreis {
public:
    virtual ~ClassKontKreis() = default;

    int32_t Rad = 0;
    int32_t X = 0;
    int32_t Y = 0;

    // Draws the circle in the current view.
    virtual void Anzeigen() const;
};

}
