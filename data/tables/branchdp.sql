-- branchdp.dat: Departments of branches.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "branchdp" (
  "CODE"               INTEGER,
  "SUBCODE"            INTEGER,
  "NAME"               VARCHAR(80)
);

CREATE UNIQUE INDEX "branchdp$" ON "branchdp" ("CODE", "SUBCODE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('branchdp$', '', 1, 1, 3);

INSERT INTO "branchdp" VALUES (2, 1, 'Отдел продаж');
INSERT INTO "branchdp" VALUES (2, 2, 'Отдел урегулирования убытков');
