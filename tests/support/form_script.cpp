// End-to-end runs of the text forms from known settings.
#include "support/form_script.h"

#include <sstream>

// The text must lie within one row. A name without a dump makes at() throw std::out_of_range, so a
// dump that was never made is not mistaken for missing text.
bool FormRun::Shows(const std::string& dump, const std::string& text) const {
    for (const std::string& row : dumps.at(dump))
        if (row.find(text) != std::string::npos) return true;
    return false;
}

std::vector<double> FormRun::SettingsItems() const {
    std::vector<double> items;
    std::stringstream line(settings);
    std::string item;
    while (std::getline(line, item, ',')) items.push_back(std::stod(item));
    return items;
}

std::string DefaultSettings(Program program) {
    return program == Program::Gvv30 ? "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n" : "5,41.5,81.7,41,30,81,42,0,0\n";
}

FormRun RunForms(Program program, const std::string& steps, const FormFixture& fixture) {
    const bool vga = program == Program::Gvv30;
    const std::string settingsName = vga ? "GVV30.DAT" : "GVC30.DAT";
    const std::string locationsName = vga ? "HLITEV30.DAT" : "HLITEC30.DAT";
    TempDir dir;
    dir.WriteWorkFile(settingsName, fixture.settings.empty() ? DefaultSettings(program) : fixture.settings);
    dir.WriteWorkFile(locationsName, fixture.locations);
    for (const auto& [name, content] : fixture.files) dir.WriteWorkFile(name, content);

    std::string script = "key ESC\nkey C\n";
    std::vector<std::string> names;
    std::stringstream in(steps);
    std::string line;
    while (std::getline(in, line)) {
        // "dump main" is kept as the name "main" and sent to the program as "text main.txt".
        if (line.rfind("dump ", 0) == 0) {
            names.push_back(line.substr(5));
            script += "text " + names.back() + ".txt\n";
        } else {
            script += line + "\n";
        }
    }
    FormRun run;
    run.result = RunScript(dir, ScriptedRun{.program = vga ? GV_GVV30_PATH : GV_GVC30_PATH,
                                            .script = script,
                                            .clock = fixture.clock,
                                            .extraArgs = {}});
    // The dumps are looked for in Root, the current directory RunScript gives the process. One the
    // run never reached is left out, so the caller still gets the result and errors.
    for (const std::string& name : names)
        if (std::filesystem::exists(dir.Root() / (name + ".txt")))
            run.dumps[name] = ReadTextDump(dir.Root() / (name + ".txt"));
    run.settings = dir.ReadWorkFile(settingsName);
    run.locations = dir.ReadWorkFile(locationsName);
    return run;
}
