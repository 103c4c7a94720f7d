// The scripts of --render and --print, and the check of --position. Each key
// is an action of its own, as each `key` line of a script is, so every
// screen on the way takes its key.
#include "apps/common/tool_run.h"

#include <vector>

#include "core/typed_angle.h"
#include "screens/entry_rules.h"
#include "screens/screen_calls.h"

Result<void> CheckPlace(Edition edition, const CommandLinePlace& place) {
    const TypedAngle latitude = TypedAngleFromDecimal(place.latitude);
    if (!CheckLatitude(edition, latitude.degrees, latitude.minutes).HasValue())
        return Refusal{edition == Edition::Vga ? "--position: the latitude must lie between 70 S and 80 N, both excluded"
                                               : "--position: the latitude must lie between 70 S and 80 N"};
    const TypedAngle longitude = TypedAngleFromDecimal(place.longitude);
    if (!CheckLongitude(longitude.degrees, longitude.minutes).HasValue())
        return Refusal{"--position: the longitude must not exceed 180 deg 59 min either way"};
    return {};
}

namespace {

// All characters of the string go into one action in their order, so a typed entry and its closing
// Enter arrive together.
ScriptAction KeysAction(const std::string& keys) {
    ScriptAction action;
    action.kind = ScriptAction::Kind::Keys;
    // The cast through uint8_t keeps a character above 127 from turning negative where char is
    // signed.
    for (char c : keys) action.keys.push_back(Key::Char(static_cast<uint8_t>(c)));
    return action;
}

// The page without its key prompt: there is no key to press.
ScriptAction PrintAction() {
    ScriptAction action;
    action.kind = ScriptAction::Kind::Print;
    action.argument = ReturnToMenuPrompt;
    return action;
}

}  // namespace

std::unique_ptr<ScriptRunner> ToolRunScript(const LaunchOptions& options, const ProgramState& state) {
    std::vector<ScriptAction> actions;
    // Render is tested first, so if both options are set the picture wins and nothing is printed.
    if (options.render) {
        ScriptAction shot;
        shot.kind = ScriptAction::Kind::Shot;
        shot.argument = options.render->string();
        shot.shotScale = options.renderScale;
        actions.push_back(shot);
        return std::make_unique<ScriptRunner>("--render", std::move(actions));
    }
    if (!options.print) return nullptr;
    const std::string escape(1, static_cast<char>(Ascii::Escape));
    if (*options.print == PrintedScreen::Almanac) {
        actions = {KeysAction(escape), KeysAction("A"), PrintAction()};
    } else {
        const ChosenClock& clock = state.clock;
        // Without a month option the month comes from the chosen clock, which StartUp fills; this
        // must therefore run after StartUp. Month 7 of 1994 is typed as 7,1994 and Enter.
        const auto [month, year] = options.printMonth.value_or(std::pair<int, int>{clock.month, clock.year});
        const std::string enter(1, static_cast<char>(Ascii::Enter));
        actions = {KeysAction(escape), KeysAction("S"), KeysAction(std::to_string(month) + "," + std::to_string(year) + enter),
                   PrintAction()};
    }
    return std::make_unique<ScriptRunner>("--print", std::move(actions));
}
