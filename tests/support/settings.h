// Each test process keeps its settings in a folder of its own (CONTALINO_SETTINGS, inherited by
// the programs it starts), so tests running side by side share no setting, under Wine too.
#pragma once

namespace contalino::test {

// Points CONTALINO_SETTINGS at a new empty folder that lives as long as the process.
void useOwnSettings();

}  // namespace contalino::test
