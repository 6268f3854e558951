// Each test keeps its settings in a folder of its own (CONTALINO_SETTINGS, inherited by the
// programs it starts), so that tests running side by side, or one after the other in one
// process, share no setting, under Wine too.
#pragma once

namespace contalino::test {

// Points CONTALINO_SETTINGS at a new empty folder that lives as long as the process, and gives
// every test that starts afterwards a new empty folder inside it.
void useOwnSettings();

}  // namespace contalino::test
