#pragma once

// Stops the system from replacing a window that does not answer by a ghost
// window, where the system offers that switch (Windows); elsewhere nothing.
void DisableWindowGhosting();

// Loads the reference dictionaries; false when loading reports failure or the
// database raises an error while its session starts or a table opens.
bool LoadDictionariesAtStart();

// Frees the dictionaries and the database sessions at program end.
void FreeDataAtEnd();
