-- clients.dat: Clients.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "clients" (
  "ID"                 INTEGER,
  "ALPHA"              VARCHAR(1),
  "LITERAL"            VARCHAR(120),
  "NAME"               VARCHAR(120),
  "PHONE"              VARCHAR(30),
  "ADDRESS"            VARCHAR(160)
);

CREATE UNIQUE INDEX "clients$" ON "clients" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('clients$', '', 1, 1, 3);
CREATE INDEX "clients$ALPHABET" ON "clients" ("ALPHA", "LITERAL");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('clients$ALPHABET', 'ALPHABET', 2, 0, 3);

INSERT INTO "clients" VALUES (1, 'К', 'КОВАЛЕНКО', 'Коваленко Сергей Николаевич', '067 123-45-67', 'г. Киев, ул. Лесная, 3, кв. 12');
