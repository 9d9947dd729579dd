#pragma once
// The data layer's share of the start-up sequence, in one call: the stored configuration
// overrides, the saved record loaded or created, the China-edition catalogue pass, the
// loadout repair, the first day of play, the day change and a forced save. Runs at once,
// without frames; the engine must be initialised and the settings store open. Creates the
// configuration owner and the data service on a kept object when no scene holds them.
void DataBoot();
