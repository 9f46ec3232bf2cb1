// Where the island search of a pocket takes its candidates from.
#include "model/ClassPfad.h"
#include "model/ClassTasche.h"

namespace ModClass {

void ClassTasche::ErmittleInseln()
{
    ErmittleInseln(InselKandidaten());
}

ClassTasche::PfadListe ClassTasche::InselKandidaten() const
{
    // The project model is not part of the program yet: no candidates.
    return {};
}

}
