/*
 * Checks the numbered message table: which slots are filled, how line breaks are used, and what
 * certain texts must contain. Layout rows feed a parameterised test that counts paragraphs and
 * lines through CountOf. The last test damages the table and calls Main to see it rebuilt.
 */
#include <string>

#include "tests/unit/fixture.h"

using namespace qv;
using qvtest::GameTest;

namespace {

// The numbers that hold no text. The sweep over the table requires exactly these to be empty, so
// filling one means changing this list and the expected total.
bool IsUnusedSlot(int n) { return n == 0 || n == 115 || n == 139 || n == 376 || n == 516 || n == 560; }

// Counts without overlap, since the search resumes after the piece just found: three CR LF in a
// row contain one blank-line break, not two. The piece must not be empty, or the search would
// never advance.
int CountOf(const std::string& text, const std::string& piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
  return count;
}

}  // namespace

TEST_F(GameTest, EveryNumberUpTo559HoldsATextExceptTheUnusedSlots) {
  int filled = 0;
  for (int n = 0; n <= kMaxMessages; ++n) {
    if (IsUnusedSlot(n)) {
      EXPECT_TRUE(Messages[n].empty()) << "message " << n;
    } else {
      EXPECT_FALSE(Messages[n].empty()) << "message " << n;
      if (!Messages[n].empty()) ++filled;
    }
  }
  // Numbers 0 to 560 make 561 slots, less the 6 unused ones.
  EXPECT_EQ(filled, 555);
}

TEST_F(GameTest, LateMessagesHoldTextsAndSlot516StaysEmpty) {
  EXPECT_TRUE(Messages[516].empty());
  EXPECT_TRUE(Messages[560].empty());
  for (int n = 377; n <= 559; ++n) {
    if (n == 516) continue;
    const std::string& text = Messages[n];
    EXPECT_FALSE(text.empty()) << "message " << n;
    // Line breaks are CR LF pairs and never open or close a text.
    EXPECT_EQ(CountOf(text, "\n"), CountOf(text, "\r\n")) << "message " << n;
    EXPECT_EQ(CountOf(text, "\r"), CountOf(text, "\r\n")) << "message " << n;
    EXPECT_NE(text.front(), '\r') << "message " << n;
    EXPECT_NE(text.back(), '\n') << "message " << n;
    EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos) << "message " << n;
  }
}

// The result line then begins with the quotation mark; 415 is free prose but
// still opens with the Dwarf's own words.
TEST_F(GameTest, SpokenLinesKeepTheirQuotationMarks) {
  for (int n : {43, 111, 411, 412, 415}) EXPECT_EQ(Messages[n].front(), '"') << "message " << n;
}

// The expected shape of one message; lines counts lines of text and leaves out the blank ones
// between paragraphs.
struct Layout {
  int number;
  int paragraphs;
  int lines;
};

void PrintTo(const Layout& row, std::ostream* os) { *os << "message " << row.number; }

class MessageLayoutTest : public GameTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(MessageLayoutTest, HasItsParagraphsAndLines) {
  const Layout& want = GetParam();
  const std::string& text = Messages[want.number];
  EXPECT_EQ(CountOf(text, "\r\n\r\n") + 1, want.paragraphs) << text;
  // A blank-line break holds two CR LF but starts only one new line of text, so one is subtracted
  // for each. Message 486 has three CR LF, two of them in its one blank-line break: 3 - 1 + 1 = 3
  // lines in 2 paragraphs.
  EXPECT_EQ(CountOf(text, "\r\n") - CountOf(text, "\r\n\r\n") + 1, want.lines) << text;
}

INSTANTIATE_TEST_SUITE_P(LateMessages, MessageLayoutTest,
                         ::testing::Values(Layout{377, 1, 1}, Layout{383, 2, 2}, Layout{392, 2, 2},
                                           Layout{407, 4, 4}, Layout{411, 1, 1}, Layout{428, 2, 2},
                                           Layout{483, 4, 4}, Layout{486, 2, 3}, Layout{487, 2, 2},
                                           Layout{491, 1, 1}, Layout{506, 3, 3}, Layout{553, 3, 3},
                                           Layout{556, 2, 2}, Layout{559, 1, 1}),
                         [](const ::testing::TestParamInfo<Layout>& row) {
                           // Builds names such as Message377, which stay unique as long as no
                           // number is listed twice.
                           return "Message" + std::to_string(row.param.number);
                         });

TEST_F(GameTest, NarrativeTextsCarryTheirFacts) {
  EXPECT_NE(Messages[413].find("Red, Yellow, Blue, Orange, Purple and Green"), std::string::npos);
  EXPECT_NE(Messages[414].find("Green, Purple, Orange, Blue, Yellow and Red"), std::string::npos);
  EXPECT_NE(Messages[463].find("25 gold"), std::string::npos);
  EXPECT_NE(Messages[464].find("15 gold"), std::string::npos);
  EXPECT_NE(Messages[465].find("10 gold"), std::string::npos);
  for (const char* fact : {"14 areas", "17 tunnels", "9 of the areas", "Area 18", "Area 21", "Area 51"})
    EXPECT_NE(Messages[553].find(fact), std::string::npos) << fact;
  // The hints are the bracketed last paragraphs.
  for (int n : {486, 487, 553}) {
    const std::string& text = Messages[n];
    // The last blank-line break marks where the final paragraph begins; adding 4 steps over its
    // two CR LF pairs.
    const std::string last = text.substr(text.rfind("\r\n\r\n") + 4);
    EXPECT_EQ(last.front(), '[') << n;
    EXPECT_EQ(last.back(), ']') << n;
  }
  EXPECT_NE(Messages[491].find("!  "), std::string::npos);
}

TEST_F(GameTest, NewGameRebuildsTheTable) {
  // Copied by value, because a reference would follow the change made on the next line and the
  // comparison would prove nothing.
  const std::string weights = Messages[411];
  Messages[411] = "changed";
  // Slot 516 has no text of its own, so the restart must actively empty it and not just write the
  // known messages.
  Messages[516] = "stray";
  Main();
  EXPECT_EQ(Messages[411], weights);
  EXPECT_TRUE(Messages[516].empty());
}
