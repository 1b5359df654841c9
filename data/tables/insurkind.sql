-- insurkind.dat: Kinds of insurance.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "insurkind" (
  "VALUE"              INTEGER,
  "INSUR_KIND"         INTEGER,
  "CAPTION"            VARCHAR(120)
);

CREATE UNIQUE INDEX "insurkind$" ON "insurkind" ("VALUE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('insurkind$', '', 1, 1, 3);
CREATE INDEX "insurkind$BYKIND" ON "insurkind" ("INSUR_KIND");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('insurkind$BYKIND', 'BYKIND', 2, 0, 3);

INSERT INTO "insurkind" VALUES (1, 1, 'Обязательное страхование гражданской ответственности');
INSERT INTO "insurkind" VALUES (2, 2, 'Добровольное страхование имущества');
INSERT INTO "insurkind" VALUES (3, 2, 'Страхование от несчастных случаев');
