#pragma once

#include <QString>

// Stops the system from replacing a window that does not answer by a ghost
// window, where the system offers that switch (Windows); elsewhere nothing.
void DisableWindowGhosting();

// Loads the reference dictionaries; false when loading reports failure or the
// database raises an error while its session starts or a table opens. When
// the database is a server, *serverFault gets why (unreachable, login
// refused, a table or an index missing); a folder's failure leaves it empty.
bool LoadDictionariesAtStart(QString *serverFault = nullptr);

// Frees the dictionaries and the database sessions at program end.
void FreeDataAtEnd();
