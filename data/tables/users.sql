-- users.dat: Operators and agents of the insurance application.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "users" (
  "ID"                 INTEGER,
  "NICKNAME"           VARCHAR(30),
  "FULLNAME"           VARCHAR(80),
  "AGENTCODE"          VARCHAR(12),
  "BRANCHCODE"         INTEGER,
  "ROLE"               INTEGER
);

CREATE UNIQUE INDEX "users$" ON "users" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('users$', '', 1, 1, 3);
CREATE INDEX "users$NICKNAME" ON "users" ("NICKNAME" COLLATE NOCASE);
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('users$NICKNAME', 'NICKNAME', 2, 0, 3);
CREATE UNIQUE INDEX "users$AGENTCODE" ON "users" ("AGENTCODE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('users$AGENTCODE', 'AGENTCODE', 3, 0, 3);

INSERT INTO "users" VALUES (1, 'admin', 'Администратор системы', '', 1, 0);
INSERT INTO "users" VALUES (2, 'ivanenko', 'Иваненко Ольга Петровна', 'A0012', 1, 2);
INSERT INTO "users" VALUES (3, 'petrenko', 'Петренко Андрей Иванович', 'A0027', 2, 2);
