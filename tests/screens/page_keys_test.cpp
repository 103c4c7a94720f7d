// The paging keys of the gazetteer and the help viewer.
#include "screens/page_keys.h"

#include <gtest/gtest.h>

TEST(PagingKeys, TurnWithinTheFirstAndLastPage) {
    struct Case {
        int page;
        Key key;
        std::optional<int> next;
    };
    const int last = 25;
    // clang-format off
    const Case cases[] = {
        {1, Key::Scan(Scan::PgUp), {}},      {1, Key::Scan(Scan::PgDn), 2},  {25, Key::Scan(Scan::PgDn), {}},
        {25, Key::Scan(Scan::PgUp), 24},     {1, Key::Scan(Scan::Home), 1},  {13, Key::Scan(Scan::Home), 1},
        {13, Key::Scan(Scan::End), 25},      {25, Key::Scan(Scan::End), 25}, {7, Key::Char(27), LeavePage},
        {7, Key::Char('N'), {}},             {7, Key::Char('n'), {}},        {7, Key::Char('I'), {}},
        {7, Key::Scan(Scan::Up), {}},        {7, Key::Char(13), {}},
        {7, Key::Char(Scan::PgDn), {}},      // the character 'Q' (81) is not the PgDn key
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(PageAfterKey(c.page, last, c.key), c.next)
            << "page " << c.page << " key " << int(c.key.code) << (c.key.extended ? " extended" : "");
}
