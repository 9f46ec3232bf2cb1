#include "app/App.h"
#include "core/GrosseSeiten.h"

int main(int argc, char** argv)
{
    GrosseSeiten::Einschalten();
    return App::Starten(argc, argv);
}
