// The search for a pocket's possible islands by their milled boxes.
#include "TascheHilfe.h"

#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/InselSuche.h"


namespace {

using ModClass::ClassMinMax;
using ModClass::ClassPfad;
using ModClass::InselSuche;

// A box by its edges: left, right, lower, upper.
using Box = ClassMinMax;

std::shared_ptr<ClassPfad> MitBox(const ClassMinMax& b)
{
    auto p = std::make_shared<ClassPfad>();
    *p->CDimFrsBahn = b;
    return p;
}

// Whatever the axis it goes along, the search answers what comparing every
// path's box with the pocket's answers, in the paths' order.
TEST(InselSuche, FindetWasDerVergleichAllerKastenFindet)
{
    ClassMinMax leer;
    leer.Init();
    const std::vector<ClassMinMax> kaesten = {
        Box{0, 100, 0, 100},      // 0: the pocket's own box
        Box{10, 20, 10, 20},      // 1: inside
        Box{0, 100, 0, 100},      // 2: the same box: inside, edges included
        Box{90, 110, 10, 20},     // 3: reaches out on the right
        Box{-5, 20, 10, 20},      // 4: reaches out on the left
        Box{10, 20, 50, 101},     // 5: reaches out at the top
        leer,                     // 6: no tool path: inside any box
        Box{200, 300, 0, 100},    // 7: beside it
        Box{10, 20, -300, -200},  // 8: below it
        Box{50, 50, 50, 50},      // 9: a single point inside
    };
    std::vector<std::shared_ptr<ClassPfad>> pfade;
    for (const auto& b : kaesten)
        pfade.push_back(MitBox(b));
    // A row of many boxes along x, and a column along y, so that the search
    // takes each axis once.
    for (int i = 0; i < 50; ++i) {
        pfade.push_back(MitBox(Box{1000 + 10 * i, 1005 + 10 * i, 0, 100}));
        pfade.push_back(MitBox(Box{0, 100, 1000 + 10 * i, 1005 + 10 * i}));
    }
    const InselSuche suche(pfade);
    EXPECT_EQ(suche.Pfade(), pfade.size());
    for (const ClassMinMax& frage : {Box{0, 100, 0, 100}, Box{0, 1300, 0, 100}, Box{0, 100, 0, 1300},
                                     Box{1000, 1100, -10, 110}, Box{50, 50, 50, 50}, leer}) {
        std::vector<size_t> erwartet;
        for (size_t i = 0; i < pfade.size(); ++i)
            if (frage.DimPasstRein(*pfade[i]->CDimFrsBahn))
                erwartet.push_back(i);
        EXPECT_EQ(suche.Innerhalb(frage), erwartet)
            << frage.Links << ".." << frage.Rechts << " x " << frage.Unten << ".." << frage.Oben;
    }
    EXPECT_EQ(suche.Innerhalb(Box{0, 100, 0, 100}), (std::vector<size_t>{0, 1, 2, 6, 9}));
}

}
