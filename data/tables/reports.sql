-- reports.dat: Report forms.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "reports" (
  "ID"                 INTEGER,
  "CAPTION"            VARCHAR(120),
  "FILENAME"           VARCHAR(120)
);

CREATE UNIQUE INDEX "reports$" ON "reports" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('reports$', '', 1, 1, 3);

INSERT INTO "reports" VALUES (1, 'Реестр полисов', 'policies.rep');
INSERT INTO "reports" VALUES (2, 'Отчёт по бланкам', 'blanks.rep');
