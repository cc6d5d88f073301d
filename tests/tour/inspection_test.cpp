/*
 * Shows one small broken scene after another and checks that the inspection names the fault in it.
 */
#include "tour/inspection.h"

#include "support/test_ui.h"

namespace {

TEST(Inspection, FindsEachKindOfFault) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(Label { width: 60; height: 40; text: "Far too many words" })", "overflows"},
        {R"(Label { key: "untranslated" })", "shows a key"},
        {R"(Label { text: "Level {0}" })", "shows a key"},
        {R"(Label { x: 1100; text: "Cut off" })", "outside the window"},
        {R"(Tappable { y: 9000; width: 90; height: 90 })", "control outside the window"},
        {R"(Tappable { width: 90; height: 90; Label { text: "Too wide" } })", "out of its control"},
        {R"(Label { text: "One" } Label { x: 40; text: "Two" })", "runs into"},
    };
    TestUi ui;
    for (const auto& [items, fault] : faults) {
        // The offset keeps the items inside the window unless they move themselves out: "Cut off"
        // starts at 10 + 1100 = 1110. Other faults may be reported beside the expected one, as
        // only a substring is sought.
        ui.Show(QByteArray("Item { x: 10; y: 300; ") + items + "}");
        EXPECT_THAT(InspectTopScreen().join(u'\n').toStdString(), testing::HasSubstr(fault)) << items;
    }
}

} // namespace
