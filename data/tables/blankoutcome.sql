-- blankoutcome.dat: Blank forms handed out to agents.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "blankoutcome" (
  "OUTCOMEID"          INTEGER,
  "AGENTCODE"          VARCHAR(12),
  "UID"                VARCHAR(38),
  "FIRSTNUM"           INTEGER,
  "LASTNUM"            INTEGER,
  "OUTDATE"            DATE
);

CREATE UNIQUE INDEX "blankoutcome$" ON "blankoutcome" ("OUTCOMEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankoutcome$', '', 1, 1, 3);
CREATE INDEX "blankoutcome$BYAGENT" ON "blankoutcome" ("AGENTCODE", "UID", "FIRSTNUM");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('blankoutcome$BYAGENT', 'BYAGENT', 2, 0, 3);
