-- branch.dat: Branches of the insurer.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "branch" (
  "CODE"               INTEGER,
  "HEAD"               INTEGER,
  "NAME"               VARCHAR(80),
  "ADDRESS"            VARCHAR(160),
  "PHONE"              VARCHAR(30)
);

CREATE UNIQUE INDEX "branch$" ON "branch" ("CODE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('branch$', '', 1, 1, 3);
CREATE INDEX "branch$HEADCODE" ON "branch" ("HEAD", "CODE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('branch$HEADCODE', 'HEADCODE', 2, 0, 3);

INSERT INTO "branch" VALUES (1, 0, 'Головной офис', 'г. Киев, ул. Крещатик, 10', '044 235-10-10');
INSERT INTO "branch" VALUES (2, 1, 'Харьковский филиал', 'г. Харьков, пр. Науки, 14', '057 700-20-20');
INSERT INTO "branch" VALUES (3, 1, 'Одесский филиал', 'г. Одесса, ул. Дерибасовская, 5', '048 711-30-30');
