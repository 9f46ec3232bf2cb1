#pragma once
// One vertex of a path: its position in micrometres and the flags that the
// editing and machining steps attach to it.
#include "model/ClassPos.h"

#include <cstdint>
#include <memory>

namespace ModClass {

class ClassVector {
public:
    // The four numbers before the pointer: a path holds one vertex per
    // point, and without padding between them a vertex takes 32 bytes.
    int32_t Perfor = 0;                     // 1: the path is perforated at this vertex
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AuflSperre = 0;                 // 1: thinning must keep this vertex
    std::shared_ptr<ClassPos> InnenEckePos; // inner-corner position of the tool path

    // Copies Perfor, X and Y into d; the lock and the inner-corner position
    // stay as d has them.
    void CopyTo(ClassVector& d) const;
    // What a vertex read from a file (ClassPfad::DictAuslesen) starts
    // without: no thinning lock, no inner-corner position. The reader and
    // ClassPrj::WieGelesen both call it, so a field added here is left out
    // by both.
    void WieGelesen()
    {
        AuflSperre = 0;
        InnenEckePos.reset();
    }
    // Hands the position to the debug log.
    void Deb() const;
};
static_assert(sizeof(ClassVector) == 32);

}
