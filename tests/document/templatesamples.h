#pragma once

// Templates built in code for the golden files: one per element kind, each
// with a record that has a non-default value in every field and a record
// that has none, so both sides of every "written when" rule show.
#include "document/doctemplate.h"

namespace TemplateSamples {

// Header values shared by the samples (a fixed GUID, a multi-line formula).
void FillHeader(TDocTemplate &doc);
// Every field of the record set to a non-default value fitting the field.
void FillAllFields(TGraph &g, int kind);
// The sample template of a kind (7 for a table).
void MakeKindSample(TDocTemplate &doc, int kind);
// Records read from a file hold Enabled negated; this is what applying them
// to elements and building them again gives.
void AsRebuilt(TDocTemplate &doc);

} // namespace TemplateSamples
