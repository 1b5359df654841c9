-- blankoutbase.dat: Numbers of handed-out blanks.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "blankoutbase" (
  "ID"                 INTEGER,
  "OUTCOMEID"          INTEGER,
  "FIRSTNUM"           INTEGER,
  "LASTNUM"            INTEGER
);

CREATE UNIQUE INDEX "blankoutbase$" ON "blankoutbase" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankoutbase$', '', 1, 1, 3);
CREATE INDEX "blankoutbase$BYOUTCOME" ON "blankoutbase" ("OUTCOMEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankoutbase$BYOUTCOME', 'BYOUTCOME', 2, 0, 3);
