-- blankbase.dat: Numbers of received blanks.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "blankbase" (
  "ID"                 INTEGER,
  "INCOMEID"           INTEGER,
  "FIRSTNUM"           INTEGER,
  "LASTNUM"            INTEGER
);

CREATE UNIQUE INDEX "blankbase$" ON "blankbase" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankbase$', '', 1, 1, 3);
CREATE INDEX "blankbase$BYINCOME" ON "blankbase" ("INCOMEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankbase$BYINCOME', 'BYINCOME', 2, 0, 3);
CREATE INDEX "blankbase$BYFIRSTNUM" ON "blankbase" ("INCOMEID", "FIRSTNUM");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankbase$BYFIRSTNUM', 'BYFIRSTNUM', 3, 0, 3);
