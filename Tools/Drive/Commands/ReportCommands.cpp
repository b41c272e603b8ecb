/*
 * Answers a script's questions about what is on screen and how the game stands, as JSON, and takes
 * pictures into files. The text goes into the answer, except for a single shot, which leaves it
 * empty and so is answered with "ok".
 */
#include "Engine/UI/UiListing.h"
#include "Tools/Drive/Command.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/StateReport.h"
#include "Tools/Drive/Tour/Tour.h"

namespace Drive {

using namespace Engine;

namespace {

// Each number of the rect is rounded by itself, so an x of 10.4 and a width of 20.4 give 10 and
// 20, though the true right edge is at 30.8.
Json Describe(const UiEntry& entry) {
    Json rect;
    for (const float pixels : {entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height}) {
        rect.Push(Math::RoundToInt(pixels));
    }
    Json widget;
    widget.Set("name", entry.name).Set("kind", EnumName(entry.kind)).Set("rect", rect).Set("text", entry.text);
    // The flags are written only when they hold, so a reader takes a missing one as false. Plain
    // text is never marked locked, since it is not there to be pressed.
    if (entry.kind != UiKind::Text && !entry.isInteractable) {
        widget.Set("locked", true);
    }
    if (entry.overflows) {
        widget.Set("overflows", true);
    }
    return widget;
}

void ListWidgets(Driver&, Arguments&, std::string& answer) {
    Json::Array widgets;
    for (const UiEntry& entry : ListVisibleUi()) {
        // Pictures are left out, which keeps the list to controls and texts.
        if (entry.kind != UiKind::Image) {
            widgets.push_back(Describe(entry));
        }
    }
    answer = Json(std::move(widgets)).ToText();
}

void ReportState(Driver& driver, Arguments&, std::string& answer) {
    answer = StateReport(driver).ToText();
}

void Shoot(Driver& driver, Arguments& arguments, std::string&) {
    const std::string path = arguments.Word();
    driver.Capture().SavePng(path);
}

void Tour(Driver& driver, Arguments& arguments, std::string& answer) {
    const std::string folder = arguments.Word();
    answer = fmt::format("{} pictures in {}", TakeTour(driver, folder), folder);
}

} // namespace

std::vector<Command> ReportCommands() {
    return {
        {"shot", "FILE.png", "Draw the current frame", Shoot},
        {"tour", "FOLDER",
         "Picture every lesson, screen, structure, zone and dialog of the three seas, and the gallery", Tour},
        {"widgets", "", "The visible controls and texts as JSON; rect is x, y, width, height", ListWidgets},
        {"state", "", "The scene, the time, the errors logged and the game's state as JSON", ReportState},
    };
}

} // namespace Drive
