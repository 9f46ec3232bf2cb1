#pragma once
// Splines of a DXF drawing as their writer defined them: a B-spline of any
// degree over its knot vector, rational when it has weights, or the curve
// through its fit points when it has no control points; flattened into a
// polyline that keeps within a given distance of the curve.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ModImport::intern {

using Punkt2 = std::pair<double, double>;

struct SplineDaten {
    int32_t Grad = 3;
    std::vector<double> Knoten;   // empty: clamped and uniform
    std::vector<double> Gewichte; // empty: all 1
    std::vector<Punkt2> Kontrolle;
    std::vector<Punkt2> Fit; // used only without control points
};

// The polyline of the spline, first and last point on the curve, no point of
// the curve farther than `toleranz` from it. False (and nothing in `aus`) for
// a spline that its values do not define: a degree below 1 or above 25, knots
// that fall or do not match the control points, weights of another count or
// not above 0, fewer than two points, more than `maxPunkte` points, or more
// work than a spline of `maxPunkte` points needs (60 steps a point).
bool SplineFlach(const SplineDaten& s, double toleranz, size_t maxPunkte, std::vector<Punkt2>& aus);

}
