-- blanknotes.dat: Notes on handed-out blanks.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "blanknotes" (
  "ID"                 INTEGER,
  "OUTCOMEID"          INTEGER,
  "FIRSTNUM"           INTEGER,
  "NOTE"               VARCHAR(200)
);

CREATE UNIQUE INDEX "blanknotes$" ON "blanknotes" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blanknotes$', '', 1, 1, 3);
CREATE INDEX "blanknotes$OUTCOMEID" ON "blanknotes" ("OUTCOMEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blanknotes$OUTCOMEID', 'OUTCOMEID', 2, 0, 3);
CREATE INDEX "blanknotes$BYFIRSTNUM" ON "blanknotes" ("OUTCOMEID", "FIRSTNUM");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blanknotes$BYFIRSTNUM', 'BYFIRSTNUM', 3, 0, 3);
