-- blanks.dat: Single blanks.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "blanks" (
  "ID"                 INTEGER,
  "OUTCOMEID"          INTEGER,
  "FIRSTNUM"           INTEGER,
  "AGENTCODE"          VARCHAR(12),
  "STATE"              INTEGER
);

CREATE UNIQUE INDEX "blanks$" ON "blanks" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blanks$', '', 1, 1, 3);
CREATE INDEX "blanks$OUTCOMEID" ON "blanks" ("OUTCOMEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blanks$OUTCOMEID', 'OUTCOMEID', 2, 0, 3);
CREATE INDEX "blanks$BYFIRSTNUM" ON "blanks" ("OUTCOMEID", "FIRSTNUM");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blanks$BYFIRSTNUM', 'BYFIRSTNUM', 3, 0, 3);
CREATE INDEX "blanks$BYAGENTCODE" ON "blanks" ("AGENTCODE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blanks$BYAGENTCODE', 'BYAGENTCODE', 4, 0, 3);
