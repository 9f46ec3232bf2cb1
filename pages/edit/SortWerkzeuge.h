#pragma once
// The drawing view's path-order tools of the milling-order page: one place
// back or forward (modes 20, 21), to the beginning or end of the current tool
// range (22, 23), before or behind another path (14, 15) and the order of
// clicking (28 awaiting the first path, 1 the following ones). The page
// installs them on the drawing editor.
#include "core/ModDiverses.h"

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
namespace ModClass {
class ClassPfad;
class ClassPrj;
}

class SortWerkzeuge {
public:
    // Marks an order icon of the page (-1 none) and sets its prompt.
    std::function<void(int32_t)> IndexButSort;

    void FktSortVorWeiter(ModDiverses::enMaus code, QPainter* g);
    void FktSortAnfangEnde(ModDiverses::enMaus code, QPainter* g);
    void FktSortVorNachPfad(ModDiverses::enMaus code, QPainter* g);
    void FktSortBeliebig(ModDiverses::enMaus code, QPainter* g);

    // Drops a picked path of the before/behind tool.
    void Zuruecksetzen();
    // A path has been picked by the before/behind tool and waits for its
    // target (in the mode, project and path it was picked in).
    bool Gewaehlt() const;

    // The path the last hover of the one-click tools found (-1 none).
    int32_t PfadNrVorWeiter = -1;
    int32_t PfadNrAnfangEnde = -1;

private:
    void EinKlickSchweben(int32_t& pfadNr, QPainter* g);
    // The press of a one-click tool: the path of the last hover, or nothing.
    std::shared_ptr<ModClass::ClassPfad> EinKlickDruck(int32_t& pfadNr, int32_t& von, int32_t& bis);
    void EinKlickEnde(int32_t& pfadNr);

    bool mSort = false;
    int64_t mModus = 0;
    std::weak_ptr<ModClass::ClassPrj> mPrj;
    std::weak_ptr<ModClass::ClassPfad> mGewaehlt;
};
