#pragma once
// The text menu with its text data page and the text tool page in panel 1,
// beside the drawing view of the text page tests.
#include "text_pages/TextSeitenUmgebung.h"

#include "pages/edit/Container_TextWkz.h"

#include <QListWidget>

namespace TextWkzTest {

class TextWkzFixture : public TextSeitenTest::TextSeitenFixture {
protected:
    void SetUp() override
    {
        TextSeitenFixture::SetUp();
        mWkz = new Container_TextWkz(T().PageText->widget(1));
        ModContCls::ContTextWkz = mWkz;
        mWkz->move(0, 0);
        mWkz->Event_Opening();
        T().SpracheEinstellen();
        T().setIndexButTextMenu(1);
    }

    Container_TextWkz& W() { return *mWkz; }

    Container_TextWkz* mWkz = nullptr;
};

}
