-- autos.dat: Car makes and models.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "autos" (
  "id"                 INTEGER,
  "manufacturer"       VARCHAR(60),
  "name"               VARCHAR(60),
  "category"           VARCHAR(4)
);

CREATE UNIQUE INDEX "autos$" ON "autos" ("id");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('autos$', '', 1, 1, 3);
CREATE INDEX "autos$manufacturer" ON "autos" ("manufacturer", "name");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('autos$manufacturer', 'manufacturer', 2, 0, 3);

INSERT INTO "autos" VALUES (1, 'Daewoo', 'Lanos', 'B1');
INSERT INTO "autos" VALUES (2, 'Skoda', 'Octavia', 'B2');
INSERT INTO "autos" VALUES (3, 'Toyota', 'Corolla', 'B2');
INSERT INTO "autos" VALUES (4, 'ЗАЗ', 'Sens', 'B1');
INSERT INTO "autos" VALUES (5, 'Renault', 'Logan', 'B2');
