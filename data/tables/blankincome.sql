-- blankincome.dat: Blank forms received.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "blankincome" (
  "INCOMEID"           INTEGER,
  "UID"                VARCHAR(38),
  "SERIA"              VARCHAR(4),
  "FIRSTNUM"           INTEGER,
  "LASTNUM"            INTEGER,
  "CODE"               INTEGER,
  "INCOMEDATE"         DATE
);

CREATE UNIQUE INDEX "blankincome$" ON "blankincome" ("INCOMEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankincome$', '', 1, 1, 3);
CREATE INDEX "blankincome$BYBLANKS" ON "blankincome" ("UID", "SERIA", "FIRSTNUM");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankincome$BYBLANKS', 'BYBLANKS', 2, 0, 3);
CREATE INDEX "blankincome$BYCODE" ON "blankincome" ("CODE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankincome$BYCODE', 'BYCODE', 3, 0, 3);
