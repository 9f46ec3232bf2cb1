#include "app/App.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(App, MainWindowCarriesProgramName)
{
    std::unique_ptr<QWidget> w(App::HauptfensterErstellen());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kavel"));
}
