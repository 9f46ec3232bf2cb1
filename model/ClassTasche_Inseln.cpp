// Where the island search of a pocket takes its candidates from.
#include "model/ClassPfad.h"
#include "model/ClassTasche.h"

namespace ModClass {

void ClassTasche::ErmittleInseln()
{
    // The project's paths (or those of the path's engraving text) are the
    // candidates; the project model is not part of the program yet.
    ErmittleInseln(PfadListe{});
}

}
