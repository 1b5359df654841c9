-- kanal.dat: Sales channels.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "kanal" (
  "KANAL"              INTEGER,
  "CAPTION"            VARCHAR(80)
);

CREATE UNIQUE INDEX "kanal$" ON "kanal" ("KANAL");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('kanal$', '', 1, 1, 3);

INSERT INTO "kanal" VALUES (1, 'Агентская сеть');
INSERT INTO "kanal" VALUES (2, 'Офис продаж');
INSERT INTO "kanal" VALUES (3, 'Интернет');
