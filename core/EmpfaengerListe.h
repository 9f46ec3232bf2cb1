#pragma once
// A list of receivers for one display that several pages serve: each page
// adds its receiver when it is created, under its own address as owner, and
// removes it by that owner when it goes. A call reaches every receiver in the
// order they were added.
//
// A receiver may add or remove receivers (its own or others) while the list is
// being called: a receiver removed during a call is not called after its
// removal, one added during a call is called from the next call on.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ModDiverses {

template <typename... Args>
class EmpfaengerListe {
public:
    using Fkt = std::function<void(Args...)>;

    EmpfaengerListe() = default;
    EmpfaengerListe(const EmpfaengerListe&) = delete;
    EmpfaengerListe& operator=(const EmpfaengerListe&) = delete;
    EmpfaengerListe(EmpfaengerListe&& andere) noexcept : mListe(std::move(andere.mListe)) {}
    // Replacing a list ends its receivers: a call in progress skips them.
    EmpfaengerListe& operator=(EmpfaengerListe&& andere) noexcept
    {
        if (this != &andere) {
            Leeren();
            mListe = std::move(andere.mListe);
        }
        return *this;
    }
    ~EmpfaengerListe() { Leeren(); }

    // Appends a receiver of `besitzer`; an empty function is not added.
    void Hinzufuegen(const void* besitzer, Fkt f)
    {
        if (!f)
            return;
        mListe.push_back(std::make_shared<Eintrag>(Eintrag{besitzer, std::move(f), true}));
    }

    // Removes every receiver of `besitzer`.
    void Entfernen(const void* besitzer)
    {
        std::erase_if(mListe, [besitzer](const std::shared_ptr<Eintrag>& e) {
            if (e->Besitzer != besitzer)
                return false;
            e->Aktiv = false;
            return true;
        });
    }

    void Leeren()
    {
        for (auto& e : mListe)
            e->Aktiv = false;
        mListe.clear();
    }

    bool Leer() const { return mListe.empty(); }
    explicit operator bool() const { return !Leer(); }
    size_t Anzahl() const { return mListe.size(); }

    // Calls every receiver in order with the same arguments.
    void operator()(Args... args) const
    {
        // The call works on the list as it stands now; a receiver taken out
        // meanwhile is marked and skipped.
        const std::vector<std::shared_ptr<Eintrag>> stand = mListe;
        for (const auto& e : stand)
            if (e->Aktiv)
                e->F(args...);
    }

private:
    struct Eintrag {
        const void* Besitzer;
        Fkt F;
        bool Aktiv;
    };
    std::vector<std::shared_ptr<Eintrag>> mListe;
};

}
